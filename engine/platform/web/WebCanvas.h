#pragma once
// The page's one canvas, as html5.h's functions name it (web/index.html holds it).

namespace wd {

inline constexpr const char* kCanvas = "#canvas";

}  // namespace wd
