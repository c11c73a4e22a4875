#pragma once
// Decodes a texture's file at the size it is kept. A PNG is read a row at a time (on the
// desktop, with libpng) and each row shrunk as it arrives, so a decoding holds its result
// and a few rows, never the whole image at its file's size; anything else, and every file in
// the browser build, is decoded whole by stb_image first.
#include "engine/render/Texture.h"

namespace wd {

/// The texels `decoding` asks for: premultiplied RGBA, or one alpha byte a texel. Throws
/// std::runtime_error naming the file when it does not decode or changed size.
Texture::Pixels DecodeImage(const Texture::Decoding& decoding);

}  // namespace wd
