#include "engine/render/PngCheck.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace wd {
namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

/// The CRC-32 of PNG chunks (zlib's polynomial), eight bytes a step ("slicing by eight"):
/// every sheet is checked at start-up, and a byte a step made that a good part of the wait.
std::uint32_t Crc32(const unsigned char* bytes, std::size_t size) {
    using Tables = std::array<std::array<std::uint32_t, 256>, 8>;
    static const Tables tables = [] {
        Tables t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][n] = c;
        }
        for (std::size_t k = 1; k < 8; ++k)
            for (std::uint32_t n = 0; n < 256; ++n)
                t[k][n] = t[0][t[k - 1][n] & 0xFF] ^ (t[k - 1][n] >> 8);
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        const std::uint32_t low =
            crc ^ (std::uint32_t(bytes[i]) | std::uint32_t(bytes[i + 1]) << 8 |
                   std::uint32_t(bytes[i + 2]) << 16 | std::uint32_t(bytes[i + 3]) << 24);
        crc = tables[7][low & 0xFF] ^ tables[6][(low >> 8) & 0xFF] ^ tables[5][(low >> 16) & 0xFF] ^
              tables[4][low >> 24] ^ tables[3][bytes[i + 4]] ^ tables[2][bytes[i + 5]] ^
              tables[1][bytes[i + 6]] ^ tables[0][bytes[i + 7]];
    }
    for (; i < size; ++i) crc = tables[0][(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           p[3];
}

}  // namespace

std::string PngDamage(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return {};  // the image reader names a missing file
    // In one read: through a stream iterator, a byte at a time, it took longer than the CRC.
    const std::streamoff size = file.tellg();
    if (size < 0) return {};
    std::vector<unsigned char> data(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(data.data()), size)) return "it cannot be read whole";
    if (data.size() < sizeof kSignature ||
        std::memcmp(data.data(), kSignature, sizeof kSignature) != 0)
        return {};
    std::size_t at = sizeof kSignature;
    bool first = true;
    bool pixels = false;
    while (true) {
        // Length, type, the data, then the CRC of type and data.
        if (data.size() - at < 12) return "cut short before its end chunk";
        const std::uint32_t length = BigEndian32(&data[at]);
        const unsigned char* type = &data[at + 4];
        if (length > data.size() - at - 12) return "cut short inside a chunk";
        if (Crc32(type, length + 4) != BigEndian32(type + 4 + length))
            return "a chunk does not match its CRC";
        const std::string name(type, type + 4);
        if (first && name != "IHDR") return "it does not start with its header chunk";
        first = false;
        pixels = pixels || name == "IDAT";
        at += 12 + length;
        if (name == "IEND") return pixels ? std::string() : "it holds no image data";
    }
}

}  // namespace wd
