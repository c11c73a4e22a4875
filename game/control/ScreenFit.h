#pragma once
// Follows the screen's size: when the window is resized or the device turns, the play field
// is fitted to the new screen at the next frame: the screen limits computed again, the
// background picture scaled to cover the screen, the walls moved to its edges and the
// canvases fitted to it (the safe-area panels follow the safe area on their own).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/control/GameOrder.h"

namespace wd::game {

class BackGround;
class FullScreenSprite;

class ScreenFit : public Component {
public:
    /// Set in the scene: the background's picture and walls.
    Ref<FullScreenSprite> picture;
    Ref<BackGround> walls;

    /// Its place in the game's order (game/control/GameOrder.h).
    static constexpr int kExecutionOrder = order::Of(order::Step::ScreenFit);
    int ExecutionOrder() const override { return kExecutionOrder; }

    /// Fits the field again when the screen's size differs from the last frame's.
    void Tick() override;

private:
    int width_ = 0;
    int height_ = 0;
};

}  // namespace wd::game
