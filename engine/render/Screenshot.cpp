/*
 * Reads the bound framebuffer into top-down RGBA rows and writes such rows as a PNG.
 */
#include "engine/render/Screenshot.h"

#include <GLES2/gl2.h>
#include <stb/stb_image_write.h>

#include <algorithm>

namespace wd {

std::vector<std::uint8_t> Screenshot::ReadBoundFramebuffer(int width, int height) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
    // Rows must lie exactly rowBytes apart; an alignment of 8 would pad a 3-pixel row from 12 to
    // 16 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int row = 0; row < height; ++row) {
        const auto src = bottomUp.begin() +
                         static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(row));
        // With a height of 3, row 0 goes to row 2 and row 1 stays.
        std::copy_n(src, rowBytes,
                    topDown.begin() + static_cast<std::ptrdiff_t>(rowBytes * (height - 1 - row)));
    }
    return topDown;
}

bool Screenshot::WritePng(const std::string& path, int width, int height,
                          const std::vector<std::uint8_t>& rgba) {
    // A short buffer is refused, as the writer would read past its end.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        return false;
    }
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace wd
