#pragma once
// Hands laid-out text to the sprite batcher: the bridge the UI's Text component draws with.

#include "engine/render/Font.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextLayout.h"

namespace wd {

/// Queues every glyph of `layout`, mapping layout pixels to world space through `toWorld`.
/// Glyphs of one atlas page batch into one draw call.
void SubmitText(SpriteBatch& batch, Font& font, const TextLayout::Result& layout,
                const Affine2D& toWorld, Color color, SortKey key,
                const Material* material = nullptr);

}  // namespace wd
