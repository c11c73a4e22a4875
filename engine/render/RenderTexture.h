#pragma once
// An offscreen target: a framebuffer with a colour texture of any size. Headless frames,
// screenshots and the boot logo capture draw here and read the pixels back.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/RenderMath.h"
#include "engine/render/Texture.h"

namespace wd {

class RenderTexture {
public:
    /// Needs a current GL context; leaves the bound framebuffer bound. Throws
    /// std::runtime_error if the driver rejects the target.
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    /// Draws go here from now on; the viewport covers the whole target.
    void Bind() const;
    /// Back to the window's framebuffer with a viewport of the given size.
    static void BindScreen(int width, int height);
    /// Binds and clears to a colour (straight alpha; stored premultiplied).
    void Clear(Color color) const;

    /// The pixels, RGBA rows top-down (as a PNG wants them). Leaves this target bound.
    std::vector<std::uint8_t> ReadPixels() const;

    int Width() const { return texture_->Width(); }
    int Height() const { return texture_->Height(); }
    /// What was drawn, usable as a sprite sheet (rows bottom-up: v = 0 is the bottom).
    const std::shared_ptr<Texture>& ColorTexture() const { return texture_; }

private:
    std::shared_ptr<Texture> texture_;
    unsigned int framebuffer_ = 0;
};

}  // namespace wd
