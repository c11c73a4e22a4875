#pragma once
// What a UI graphic draws with: the batcher, the renderer (fonts), its canvas's sort key,
// the clip of the scroll view it sits in, and screen pixels per canvas unit (text is
// rasterised at the size it shows on screen).
#include "engine/render/SpriteBatch.h"
#include "engine/ui/UiClip.h"

namespace wd {

class Renderer;

struct UiDrawContext {
    SpriteBatch& batch;
    Renderer& renderer;
    SortKey key;
    UiClip clip;
    float pixelsPerUnit = 1.0f;

    /// Queues an axis-aligned quad with the canvas's key, cut to the clip (texture
    /// coordinates cut with it); a quad wholly outside is dropped.
    void Submit(SpriteBatch::Quad quad) const;
};

}  // namespace wd
