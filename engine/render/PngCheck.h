#pragma once
// Whether a PNG file is whole. Loading a texture reads only the image's header, and a file
// damaged after it would draw blank much later: its chunks are checked at once instead, each
// complete and matching its CRC, from the header chunk to the end chunk.
#include <string>

namespace wd {

/// What is wrong with the PNG file at `path`, or empty when it is whole. A file that is not
/// a PNG at all (no PNG signature) is left to the image reader and gives empty.
std::string PngDamage(const std::string& path);

}  // namespace wd
