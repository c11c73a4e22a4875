#pragma once
// The GL context, shaders and small drawing helpers the pixel tests share. One context per
// test program: SDL video starts once.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/GlContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

namespace wd::test {

struct RenderTestGl {
    std::unique_ptr<GlContext> context = GlContext::Headless(64, 64);
    ShaderLibrary shaders;
};

inline RenderTestGl& Gl() {
    static RenderTestGl gl;
    return gl;
}

/// M+ from fonts-mplus: the font the game ships.
inline constexpr const char* kFontPath = "/usr/share/fonts/opentype/mplus/Mplus1-Regular.otf";

inline constexpr std::uint8_t kRed[4] = {255, 0, 0, 255};
inline constexpr std::uint8_t kGreen[4] = {0, 255, 0, 255};
inline constexpr std::uint8_t kBlue[4] = {0, 0, 255, 255};
inline constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};

/// A texture of one colour.
inline std::shared_ptr<Texture> Solid(const std::uint8_t rgba[4], int size = 4,
                                      Texture::Wrap wrap = Texture::Wrap::Clamp) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < size * size; ++i) {
        pixels.insert(pixels.end(), rgba, rgba + 4);
    }
    return Texture::FromPixels(size, size, pixels.data(), wrap);
}

/// Pixels read back from a target, addressed like the screen: origin bottom-left.
class Readback {
public:
    explicit Readback(const RenderTexture& target)
        : width_(target.Width()), height_(target.Height()), rgba_(target.ReadPixels()) {}

    const std::uint8_t* At(int x, int y) const {
        return &rgba_[(static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4];
    }
    bool Is(int x, int y, const std::uint8_t rgba[4], int tolerance = 8) const {
        const std::uint8_t* p = At(x, y);
        for (int c = 0; c < 4; ++c) {
            if (std::abs(p[c] - rgba[c]) > tolerance) {
                return false;
            }
        }
        return true;
    }
    const std::vector<std::uint8_t>& Rgba() const { return rgba_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace wd::test
