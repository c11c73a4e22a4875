#pragma once
// Shows a picture as a sprite that covers the whole screen (the play field's background
// picture), scaled evenly so that it keeps its shape: as tall as the screen, and wider where
// the screen is wider than the picture (a tablet, a landscape window), so that no bare bar
// shows at the sides; what does not fit is cut off at the edges.
#include <memory>

#include "engine/core/Component.h"

namespace wd {
class Texture;
struct Screen;
}  // namespace wd

namespace wd::game {

class FullScreenSprite : public Component {
public:
    /// Pixels per world unit of the sprites made here (the engine's default).
    static constexpr float kPixelsPerUnit = 100.0f;

    /// Shows `texture` (null: the texture of the renderer's current sprite) on the object's
    /// sprite renderer, pivot at its centre, scaled evenly to cover the visible area with the
    /// camera on the origin (twice the main camera's top and right edges). A texture that
    /// comes out texel for pixel is sampled nearest, any other linearly. Without a renderer
    /// or any texture nothing changes.
    void SetSpriteFromTexture(std::shared_ptr<Texture> texture);
    /// Samples `texture`, centred on `screen` at `pixelsPerTexel`, nearest where each texel
    /// lands on one pixel (the same colours from one texel read instead of four), else
    /// linearly.
    static void SampleAsShown(Texture& texture, const Screen& screen, float pixelsPerTexel);
};

}  // namespace wd::game
