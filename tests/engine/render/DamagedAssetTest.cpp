// Damaged image and font files are refused when they are loaded, with the file named, instead
// of drawing blank later or crashing the font reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "tests/support/TempFolder.h"

namespace wd {
namespace {

using Bytes = std::vector<unsigned char>;

// A file that cannot be opened gives an empty result, which the size check in
// ExpectEveryDamageRefused turns into a failure.
Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// Where the last chunk of pixel data begins (its length field), in a PNG's bytes.
std::size_t LastDataChunk(const Bytes& png) {
    std::size_t found = 0;
    // Chunks start after the 8-byte signature. The bound keeps the length and type fields inside
    // the data; with no pixel data the result stays 0.
    for (std::size_t at = 8; at + 8 <= png.size();) {
        // PNG lengths are big-endian and count the chunk's data only.
        const std::size_t length = (std::size_t(png[at]) << 24) | (std::size_t(png[at + 1]) << 16) |
                                   (std::size_t(png[at + 2]) << 8) | png[at + 3];
        if (std::string(png.begin() + long(at) + 4, png.begin() + long(at) + 8) == "IDAT")
            found = at;
        // The 12 extra bytes are the length, the type and the checksum, 4 each.
        at += 12 + length;
    }
    return found;
}

// `apply` takes its bytes by value, so each damage starts from the whole file and they never add
// up.
struct Damage {
    const char* what;
    std::function<Bytes(Bytes)> apply;
};

/// Writes each damaged form of `source` and expects `load` to refuse it, naming the file.
void ExpectEveryDamageRefused(const std::string& source, const std::vector<Damage>& damages,
                              const std::function<void(const std::string&)>& load) {
    test::TempFolder dir;
    const Bytes whole = ReadAll(source);
    // Also keeps the small fixed cuts below real cuts: resizing a shorter file would pad it with
    // zeros instead.
    ASSERT_GT(whole.size(), 1000u);
    for (const Damage& d : damages) {
        const std::string path = (dir.Path() / "damaged").string();
        const Bytes bytes = d.apply(whole);
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before `load` opens the path. Truncating drops the previous damage.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        // Returning normally counts as a failure, and so does another exception type, which
        // escapes to the test framework.
        try {
            load(path);
            ADD_FAILURE() << d.what << ": loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos)
                << d.what << ": " << e.what();
        }
    }
}

Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

TEST(DamagedAsset, APngWithADamagedBodyIsRefusedAtLoad) {
    const std::string source = std::string(WD_ASSET_DIR) + "/art/background.png";
    // Loading the intact file first shows that the refusals below come from the damage.
    const std::shared_ptr<Texture> whole = Texture::Load(source);
    EXPECT_GT(whole->Width(), 0);
    // 33 bytes are the signature (8) plus the header chunk (12 + 13), and the last 12 bytes are
    // the empty end chunk. Where the size is worked out from `b`, `b` is copied rather than moved,
    // because the arguments may be evaluated in either order.
    ExpectEveryDamageRefused(
        source,
        {{"empty", [](Bytes) { return Bytes{}; }},
         {"only the header chunk", [](Bytes b) { return Cut(std::move(b), 33); }},
         {"cut inside its pixels", [](Bytes b) { return Cut(b, LastDataChunk(b) + 100); }},
         {"its end chunk missing", [](Bytes b) { return Cut(b, b.size() - 12); }},
         {"a byte of its pixels changed",
          [](Bytes b) {
              // Past the 8 bytes of length and type, this flips one bit of data byte 52. The
              // file's size and chunk layout stay intact, so only a check of the contents can
              // notice.
              b[LastDataChunk(b) + 60] ^= 0x10;
              return b;
          }}},
        [](const std::string& path) { Texture::Load(path); });
}

TEST(DamagedAsset, AnEmptyOrCutShortFontIsRefusedAtLoad) {
    const std::string source = std::string(WD_ASSET_DIR) + "/fonts/Mplus1-Regular.otf";
    EXPECT_NE(Font::Load(source), nullptr);
    ExpectEveryDamageRefused(
        source,
        {{"empty", [](Bytes) { return Bytes{}; }},
         {"a few bytes", [](Bytes b) { return Cut(std::move(b), 7); }},
         {"the table directory cut", [](Bytes b) { return Cut(std::move(b), 40); }},
         {"cut in half", [](Bytes b) { return Cut(b, b.size() / 2); }}},
        [](const std::string& path) { Font::Load(path); });
}

TEST(DamagedAsset, AMissingFontOrAFolderInItsPlaceIsRefusedWithItsPath) {
    test::TempFolder dir;
    // The folder is a case of its own because on some platforms opening one succeeds and only
    // reading it fails.
    for (const std::string& path : {(dir / "missing.otf").string(), dir.Path().string()}) {
        try {
            Font::Load(path);
            ADD_FAILURE() << path << ": loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("font " + path), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace wd
