#include "engine/render/ImageDecoder.h"

#include <stb/stb_image.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "engine/render/Premultiply.h"
#include "engine/render/RowShrinker.h"

#ifndef __EMSCRIPTEN__
#include <png.h>
#endif

namespace wd {
namespace {

/// Takes the file's straight-alpha RGBA rows in order and makes the texture's texels.
class RowFeed {
public:
    explicit RowFeed(const Texture::Decoding& d)
        : d_(d),
          shrinker_(d.fileWidth, d.fileHeight, d.width, d.height, d.alphaOnly ? 1 : 4),
          alpha_(d.alphaOnly ? static_cast<std::size_t>(d.fileWidth) : 0) {}

    /// Changes `rgba` (premultiplies it).
    void Add(std::uint8_t* rgba) {
        if (d_.alphaOnly) {
            for (std::size_t x = 0; x < alpha_.size(); ++x) alpha_[x] = rgba[x * 4 + 3];
            shrinker_.Add(alpha_.data());
            return;
        }
        // Before shrinking, so a see-through texel lends no colour to its neighbours.
        Premultiply(rgba, static_cast<std::size_t>(d_.fileWidth));
        shrinker_.Add(rgba);
    }
    Texture::Pixels Take() { return shrinker_.Take(); }

private:
    const Texture::Decoding& d_;
    RowShrinker shrinker_;
    std::vector<std::uint8_t> alpha_;
};

[[noreturn]] void Fail(const Texture::Decoding& d, const std::string& why) {
    throw std::runtime_error("cannot decode image " + d.path + ": " + why);
}

void CheckSize(const Texture::Decoding& d, long width, long height) {
    if (width != d.fileWidth || height != d.fileHeight)
        throw std::runtime_error("image " + d.path + " changed size while the game ran");
}

Texture::Pixels DecodeWhole(const Texture::Decoding& d) {
    int width = 0, height = 0, channels = 0;
    Texture::Pixels pixels(stbi_load(d.path.c_str(), &width, &height, &channels, 4),
                           stbi_image_free);
    if (!pixels) Fail(d, stbi_failure_reason());
    CheckSize(d, width, height);
    RowFeed feed(d);
    for (int y = 0; y < height; ++y)
        feed.Add(pixels.get() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4);
    return feed.Take();
}

#ifndef __EMSCRIPTEN__

/// libpng reports errors by a long jump back to where it was called from: the functions
/// that call it hold nothing that needs destroying, and it is handed only this.
struct PngRead {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::FILE* file = nullptr;
    char error[200] = {};
    png_uint_32 width = 0, height = 0;
    bool interlaced = false;
};

void OnPngError(png_structp png, png_const_charp message) {
    auto* read = static_cast<PngRead*>(png_get_error_ptr(png));
    std::snprintf(read->error, sizeof read->error, "%s", message);
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

/// Reads the header and asks for 8-bit RGBA rows, whatever the file holds.
bool ReadPngHeader(PngRead& read) {
    if (setjmp(png_jmpbuf(read.png))) return false;
    png_init_io(read.png, read.file);
    // Every chunk was checked against its CRC when the file was loaded (PngCheck), as the
    // whole-file decoder never checks them: not again for every texel.
    png_set_crc_action(read.png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(read.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(read.png, read.info);
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(read.png, read.info, &read.width, &read.height, &depth, &colour, &interlace,
                 nullptr, nullptr);
    read.interlaced = interlace != PNG_INTERLACE_NONE;
    png_set_expand(read.png);
    png_set_strip_16(read.png);
    png_set_gray_to_rgb(read.png);
    png_set_add_alpha(read.png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(read.png, read.info);
    return true;
}

bool ReadPngRows(PngRead& read, std::uint8_t* row, RowFeed& feed) {
    if (setjmp(png_jmpbuf(read.png))) return false;
    for (png_uint_32 y = 0; y < read.height; ++y) {
        png_read_row(read.png, row, nullptr);
        feed.Add(row);
    }
    png_read_end(read.png, nullptr);
    return true;
}

class PngFile {
public:
    explicit PngFile(const std::string& path) {
        read.file = std::fopen(path.c_str(), "rb");
        if (!read.file) return;
        read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, OnPngError, OnPngWarning);
        if (read.png) read.info = png_create_info_struct(read.png);
    }
    ~PngFile() {
        if (read.png) png_destroy_read_struct(&read.png, read.info ? &read.info : nullptr, nullptr);
        if (read.file) std::fclose(read.file);
    }
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;
    PngRead read;
};

bool IsPng(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    png_byte signature[8] = {};
    const bool png = std::fread(signature, 1, 8, file) == 8 && png_sig_cmp(signature, 0, 8) == 0;
    std::fclose(file);
    return png;
}

/// Null where the file is left to stb_image: not a PNG, or interlaced (its rows come
/// in seven passes over the whole image).
Texture::Pixels DecodePngRows(const Texture::Decoding& d) {
    Texture::Pixels none(nullptr, std::free);
    if (!IsPng(d.path)) return none;
    PngFile png(d.path);
    if (!png.read.file) Fail(d, "cannot open it");
    if (!png.read.info) throw std::bad_alloc();
    if (!ReadPngHeader(png.read)) Fail(d, png.read.error);
    if (png.read.interlaced) return none;
    CheckSize(d, static_cast<long>(png.read.width), static_cast<long>(png.read.height));
    if (png_get_rowbytes(png.read.png, png.read.info) != png.read.width * 4)
        Fail(d, "unexpected row layout");
    std::vector<std::uint8_t> row(static_cast<std::size_t>(png.read.width) * 4);
    RowFeed feed(d);
    if (!ReadPngRows(png.read, row.data(), feed)) Fail(d, png.read.error);
    return feed.Take();
}

#endif

}  // namespace

Texture::Pixels DecodeImage(const Texture::Decoding& decoding) {
#ifndef __EMSCRIPTEN__
    if (Texture::Pixels rows = DecodePngRows(decoding)) return rows;
#endif
    return DecodeWhole(decoding);
}

}  // namespace wd
