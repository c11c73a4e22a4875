#pragma once
// Where a full-screen material changes a picture, row band by row band, in shares of the
// picture from its bottom-left: within `rows`, the material changes the picture between
// `shaded`'s ends and leaves nothing of it between `clear`'s (inside `shaded`, or empty);
// beside `shaded`, and in the rows no band holds, the picture shows as it is. A drawer can
// then run the material only where it is needed: for a shader that changes a small part of
// the screen (the logo's fade), which a software rasteriser would otherwise run everywhere.
namespace wd {

struct Span {
    float lo = 0, hi = 0;
    constexpr bool empty() const { return hi <= lo; }
    constexpr float length() const { return empty() ? 0 : hi - lo; }
};

struct MaterialBand {
    Span rows;
    Span shaded;
    Span clear;
};

}  // namespace wd
