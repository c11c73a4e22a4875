#pragma once
// Texels with straight alpha made premultiplied, as everything the engine draws is.
#include <cstddef>
#include <cstdint>

namespace wd {

/// `texels` RGBA texels, in place.
void Premultiply(std::uint8_t* rgba, std::size_t texels);

}  // namespace wd
