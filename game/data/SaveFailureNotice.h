#pragma once
// Watches the save for writes that fail (a full disk): the first time in a run it shows the
// player a small notice that the meadow is not being saved, and the game plays on. Every few
// seconds it tries to write the play field as it stands; once that commits, the save has
// caught up with what the player sees.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/control/GameOrder.h"

namespace wd {
class SceneObject;
}

namespace wd::game {

class ControlSequence;

class SaveFailureNotice : public Component {
public:
    Ref<ControlSequence> controlSequence;
    /// The notice; built inactive, shown once.
    Ref<SceneObject> notice;
    /// How long the notice stays up, in real seconds.
    float showSeconds = 6;
    /// How often the field is written again while the save lags behind.
    float retrySeconds = 2;

    /// Its place in the game's order (game/control/GameOrder.h).
    static constexpr int kExecutionOrder = order::Of(order::Step::SaveFailureNotice);
    int ExecutionOrder() const override { return kExecutionOrder; }

    void Tick() override;

    /// Whether the save has fallen behind the field and not caught up yet.
    bool behind() const { return behind_; }

private:
    void Show();

    std::uint64_t caughtUpAt_ = 0;
    bool behind_ = false;
    bool told_ = false;
    float shownFor_ = 0;
    float retryIn_ = 0;
};

}  // namespace wd::game
