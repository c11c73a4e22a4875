#pragma once
// The GL context, shaders and small drawing helpers the pixel tests share. One context per
// test program: SDL video starts once.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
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

/// A picture test's two sides: what was drawn (RGBA rows top-down, written among the test's
/// temporary files for looking at) and the reference picture kept with the tests.
struct PictureAgainstReference {
    std::string written;
    std::vector<std::uint8_t> reference;  ///< empty, with a failure, when unreadable or sized apart
};
inline PictureAgainstReference AgainstReference(const std::vector<std::uint8_t>& drawn, int width,
                                                int height, const std::string& name,
                                                const std::string& referencePath) {
    PictureAgainstReference sides{::testing::TempDir() + name, {}};
    EXPECT_TRUE(Screenshot::WritePng(sides.written, width, height, drawn));
    int w = 0, h = 0, n = 0;
    stbi_uc* reference = stbi_load(referencePath.c_str(), &w, &h, &n, 4);
    EXPECT_NE(reference, nullptr) << referencePath;
    EXPECT_EQ(w, width) << referencePath;
    EXPECT_EQ(h, height) << referencePath;
    if (reference != nullptr && w == width && h == height)
        sides.reference.assign(reference, reference + drawn.size());
    stbi_image_free(reference);
    return sides;
}

}  // namespace wd::test
