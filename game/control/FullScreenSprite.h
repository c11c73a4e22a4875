#pragma once
// Shows a picture as a sprite as tall as the screen (the play field's background picture),
// scaled evenly so that it keeps its shape.
#include <memory>

#include "engine/core/Component.h"

namespace wd {
class Texture;
}

namespace wd::game {

class FullScreenSprite : public Component {
public:
    /// Pixels per world unit of the sprites made here (the engine's default).
    static constexpr float kPixelsPerUnit = 100.0f;

    /// Shows `texture` (null: the texture of the renderer's current sprite) on the object's
    /// sprite renderer, pivot at its centre, scaled evenly to twice the main camera's top
    /// edge: the whole visible height with the camera on the origin. Without a renderer or
    /// any texture nothing changes.
    void SetSpriteFromTexture(std::shared_ptr<Texture> texture);
};

}  // namespace wd::game
