#pragma once
// A GL texture holding premultiplied-alpha RGBA with linear filtering. Everything the engine
// draws is premultiplied, so blending is always (ONE, ONE_MINUS_SRC_ALPHA).

#include <cstdint>
#include <memory>
#include <string>

namespace wd {

class Texture {
public:
    /// Clamp for sprite sheets and glyphs; Repeat for tiling patterns (needs power-of-two
    /// sizes, which WebGL requires for repeat).
    enum class Wrap { Clamp, Repeat, Max };

    /// Loads an image file (PNG or anything stb_image reads) and premultiplies it.
    /// Throws std::runtime_error naming the file and the reason.
    static std::shared_ptr<Texture> Load(const std::string& path, Wrap wrap = Wrap::Clamp);

    /// From straight-alpha RGBA pixels, rows top-down (as in a PNG); premultiplied on upload.
    static std::shared_ptr<Texture> FromPixels(int width, int height, const std::uint8_t* rgba,
                                               Wrap wrap = Wrap::Clamp);

    /// A texture of undefined contents, to be drawn into (render targets) or filled by Update.
    static std::shared_ptr<Texture> Blank(int width, int height, Wrap wrap = Wrap::Clamp);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Replaces a region with already premultiplied RGBA rows (top-down).
    void Update(int x, int y, int width, int height, const std::uint8_t* premultipliedRgba);

    unsigned int Handle() const { return handle_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Wrap WrapMode() const { return wrap_; }

private:
    Texture(int width, int height, Wrap wrap);

    unsigned int handle_ = 0;
    int width_ = 0;
    int height_ = 0;
    Wrap wrap_ = Wrap::Clamp;
};

}  // namespace wd
