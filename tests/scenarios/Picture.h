#pragma once
// A screenshot read back from its PNG file, to look at a few pixels.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace wd::scenarios {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

class Picture {
public:
    /// Loads a PNG; an empty picture (width 0) when the file is missing or not a PNG.
    static Picture Load(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    /// The pixel at x, y with the origin top-left, as the file stores it.
    Rgb At(int x, int y) const;
    /// The share of pixels of the rectangle (top-left origin) whose colour differs from the
    /// same pixel of `other` by more than `tolerance` in some channel.
    double DifferingShare(const Picture& other, int x0, int y0, int x1, int y1,
                          int tolerance = 24) const;
    /// The share of column x's pixels that differ from its middle pixel by more than
    /// `tolerance` (summed over the channels): near 0 for a bar of a flat colour.
    double ColumnVariety(int x, int tolerance) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgb_;
};

}  // namespace wd::scenarios
