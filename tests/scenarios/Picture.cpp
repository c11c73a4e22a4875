/*
 * Decodes a PNG into one packed, row-by-row RGB buffer, which both comparisons read through At and
 * sum up as a share from 0 to 1.
 */
#include "tests/scenarios/Picture.h"

#include <stb/stb_image.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace wd::scenarios {

Picture Picture::Load(const std::filesystem::path& file) {
    Picture picture;
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    // stb_image reads other formats too, so the signature is checked first; a file under 8 bytes
    // fails the read.
    if (!in.read(signature, 8) || std::string(signature + 1, 3) != "PNG") return picture;
    int w = 0, h = 0, channels = 0;
    // The final 3 makes stb deliver RGB whatever the file holds, hence the 3 in the buffer size.
    stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 3);
    if (!pixels) return picture;
    picture.width_ = w;
    picture.height_ = h;
    picture.rgb_.assign(pixels, pixels + static_cast<size_t>(w) * h * 3);
    stbi_image_free(pixels);
    return picture;
}

Rgb Picture::At(int x, int y) const {
    // In a picture 10 wide, (2, 1) starts at (1 * 10 + 2) * 3 = 36.
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 3;
    return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

double Picture::DifferingShare(const Picture& other, int x0, int y0, int x1, int y1,
                               int tolerance) const {
    if (width_ != other.width_ || height_ != other.height_) return 1.0;
    int differing = 0, total = 0;
    // x1 and y1 are exclusive.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Rgb a = At(x, y), b = other.At(x, y);
            ++total;
            if (std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance ||
                std::abs(a.b - b.b) > tolerance)
                ++differing;
        }
    return total == 0 ? 0.0 : static_cast<double>(differing) / total;
}

double Picture::ColumnVariety(int x, int tolerance) const {
    const Rgb middle = At(x, height_ / 2);
    int differing = 0;
    for (int y = 0; y < height_; ++y) {
        const Rgb p = At(x, y);
        // Differences of 10, 10 and 10 exceed a tolerance of 24 here, but not in DifferingShare,
        // which tests each channel alone.
        differing +=
            std::abs(p.r - middle.r) + std::abs(p.g - middle.g) + std::abs(p.b - middle.b) >
            tolerance;
    }
    return height_ ? static_cast<double>(differing) / height_ : 0;
}

}  // namespace wd::scenarios
