#pragma once
// Reading drawn pixels back and saving them as PNG: screenshots and the boot logo capture.

#include <cstdint>
#include <string>
#include <vector>

namespace wd {

class Screenshot {
public:
    /// The bound framebuffer's pixels as RGBA rows top-down (PNG order); GL reads bottom-up.
    static std::vector<std::uint8_t> ReadBoundFramebuffer(int width, int height);

    /// Writes RGBA rows (top-down) to a PNG. Returns false if the file cannot be written:
    /// the caller logs it, a failed screenshot must not stop the game.
    static bool WritePng(const std::string& path, int width, int height,
                         const std::vector<std::uint8_t>& rgba);
};

}  // namespace wd
