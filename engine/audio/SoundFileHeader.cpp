/*
 * Finds the sample rate, channel count and length of a WAV or Ogg Vorbis file from a few byte
 * ranges, without decoding any sound. SoundFileHeader::Read picks the format from the first twelve
 * bytes and hands the open SoundFile to ReadWav or ReadOgg. Both read by absolute offset, so no
 * read depends on where the last one ended. A check that fails ends in SoundFile::Fail, which
 * throws with the path.
 */
#include "engine/audio/SoundFileHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioError.h"

namespace wd {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

std::uint32_t Le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t Le32(const unsigned char* p) {
    return Le16(p) | (static_cast<std::uint32_t>(Le16(p + 2)) << 16);
}
// The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined. Eight
// 0xFF bytes give -1.
std::int64_t Le64(const unsigned char* p) {
    return static_cast<std::int64_t>(Le32(p) | (static_cast<std::uint64_t>(Le32(p + 4)) << 32));
}
bool Tag(const unsigned char* p, const char* tag) {
    return std::memcmp(p, tag, std::strlen(tag)) == 0;
}

/// The file being read, with errors that name it.
class SoundFile {
public:
    explicit SoundFile(const fs::path& file) : path_(file) {
        std::error_code error;
        if (!fs::is_regular_file(file, error)) Fail("no such file");
        size_ = fs::file_size(file, error);
        in_.open(file, std::ios::binary);
        if (error || !in_) Fail("cannot be read");
    }
    std::uint64_t size() const { return size_; }

    /// `count` bytes from `offset`; a file that ends before them is cut short.
    Bytes Read(std::uint64_t offset, std::uint64_t count) {
        // Checked before the buffer is allocated, so these callers cannot ask for more memory than
        // the file is long. A range ending exactly at the file's end passes.
        if (offset + count > size_) Fail("cut short: it ends inside its header");
        Bytes bytes(count);
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
        if (!in_) Fail("cannot be read");
        return bytes;
    }
    [[noreturn]] void Fail(const std::string& why) const {
        throw AudioError("sound file " + path_.string() + ": " + why);
    }

private:
    fs::path path_;
    std::ifstream in_;
    std::uint64_t size_ = 0;
};

/// RIFF chunks: a "fmt " chunk with the rates, then a "data" chunk whose size gives the
/// length. Other chunks (lists, cue points) are skipped.
SoundFileHeader ReadWav(SoundFile& f) {
    bool haveFormat = false;
    std::uint32_t channels = 0, rate = 0, byteRate = 0;
    std::uint64_t pos = 12;
    while (pos + 8 <= f.size()) {
        Bytes head = f.Read(pos, 8);
        std::uint32_t size = Le32(&head[4]);
        std::uint64_t body = pos + 8;
        if (Tag(head.data(), "fmt ")) {
            if (size < 16) f.Fail("its format chunk is too short");
            Bytes fmt = f.Read(body, 16);
            channels = Le16(&fmt[2]);
            rate = Le32(&fmt[4]);
            byteRate = Le32(&fmt[8]);
            haveFormat = true;
        } else if (Tag(head.data(), "data")) {
            if (!haveFormat) f.Fail("its data comes before its format chunk");
            if (channels == 0 || rate == 0 || byteRate == 0)
                f.Fail("its format chunk gives no channels or no rate");
            // Added in 64 bits, so a size near 4 GiB cannot wrap round and pass.
            if (body + size > f.size()) f.Fail("cut short: its sound data runs past the end");
            // 176400 bytes at 88200 bytes per second give 2.0 seconds.
            return SoundFileHeader(SoundFileHeader::Format::Wav, static_cast<int>(rate),
                                   static_cast<int>(channels),
                                   static_cast<double>(size) / byteRate);
        }
        // A 5-byte chunk at 12 has its body at 20 and the next chunk at 26.
        pos = body + size + (size & 1);  // chunks are padded to an even size
    }
    f.Fail(haveFormat ? "it has no sound data" : "it has no format chunk");
}

/// Ogg pages: the first carries the Vorbis identification (channels, rate); the last
/// page's granule position is the number of samples in the whole stream.
SoundFileHeader ReadOgg(SoundFile& f) {
    constexpr std::uint64_t kPageHeader = 27;
    constexpr std::uint64_t kLongestPage = 65307;
    Bytes first = f.Read(0, kPageHeader);
    // Byte 26 counts the page's segments, with one table byte for each, so with one segment the
    // packet starts at byte 28.
    Bytes ident = f.Read(kPageHeader + first[26], 16);
    if (ident[0] != 1 || !Tag(&ident[1], "vorbis")) f.Fail("an Ogg file, but not Ogg Vorbis");
    std::uint32_t channels = ident[11];
    std::uint32_t rate = Le32(&ident[12]);
    if (channels == 0 || rate == 0) f.Fail("its Vorbis header gives no channels or no rate");

    // An Ogg page is at most 27 + 255 + 255 * 255 = 65307 bytes, so the last one starts within
    // this tail; a shorter file is read whole.
    std::uint64_t tailSize = std::min(f.size(), kLongestPage + kPageHeader);
    Bytes tail = f.Read(f.size() - tailSize, tailSize);
    std::int64_t samples = -1;
    // Runs backwards to meet the last page first, starting 27 bytes before the end so that a whole
    // page header fits: a tail of 100 bytes starts at index 73.
    for (std::uint64_t i = tailSize - kPageHeader + 1; i-- > 0;) {
        if (Tag(&tail[i], "OggS")) {
            samples = Le64(&tail[i + 6]);
            break;
        }
    }
    if (samples <= 0) f.Fail("cut short: its last page gives no end position");
    return SoundFileHeader(SoundFileHeader::Format::OggVorbis, static_cast<int>(rate),
                           static_cast<int>(channels), static_cast<double>(samples) / rate);
}

}  // namespace

SoundFileHeader SoundFileHeader::Read(const fs::path& file) {
    SoundFile f(file);
    if (f.size() < 12) f.Fail("too short to be a sound file");
    Bytes magic = f.Read(0, 12);
    // RIFF alone also opens other kinds of file, so WAVE at byte 8 is needed too.
    if (Tag(magic.data(), "RIFF") && Tag(&magic[8], "WAVE")) return ReadWav(f);
    if (Tag(magic.data(), "OggS")) return ReadOgg(f);
    f.Fail("neither a WAV nor an Ogg Vorbis file");
}

}  // namespace wd
