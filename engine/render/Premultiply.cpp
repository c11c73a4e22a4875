#include "engine/render/Premultiply.h"

namespace wd {

void Premultiply(std::uint8_t* rgba, std::size_t texels) {
    for (std::size_t i = 0; i < texels * 4; i += 4) {
        const unsigned a = rgba[i + 3];
        // Most texels of a sheet are wholly solid or wholly clear: those need no arithmetic.
        if (a == 255) continue;
        if (a == 0) {
            rgba[i] = rgba[i + 1] = rgba[i + 2] = 0;
            continue;
        }
        for (std::size_t c = 0; c < 3; ++c) {
            rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
        }
    }
}

}  // namespace wd
