#pragma once
// One state of an animator controller: the clip it plays (or none), its speed and looping,
// the behaviours each animator attaches to it, and the triggers it clears on entry. Made by
// AnimatorController::AddState; the setters chain:
//   flow->AddState("Game")
//       .Behaviour<SequenceGame>([](SequenceGame& b) { b.activeFolderArray = {...}; })
//       .ClearOnEntry("Game");
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateBehaviour.h"

namespace wd {

class AnimatorController;

class AnimatorState {
public:
    using BehaviourFactory = std::function<std::unique_ptr<StateBehaviour>()>;

    AnimatorState(AnimatorController& owner, std::string name);

    /// The clip the state plays; a state without one only runs its behaviours.
    AnimatorState& Clip(AnimationClipRef clip);
    /// Multiplies playback speed (and progress) in this state; 1 by default.
    AnimatorState& Speed(float speed);
    /// Overrides the clip's own loop flag.
    AnimatorState& Loop(bool loop);
    /// Attaches a behaviour of type T; each animator makes its own, default-constructed and
    /// then given its authored values by `configure`.
    template <class T>
    AnimatorState& Behaviour(std::function<void(T&)> configure = {}) {
        static_assert(std::is_base_of_v<StateBehaviour, T>,
                      "a state behaviour derives from StateBehaviour");
        return AddBehaviour([configure] {
            auto behaviour = std::make_unique<T>();
            if (configure) configure(*behaviour);
            return behaviour;
        });
    }
    AnimatorState& AddBehaviour(BehaviourFactory factory);
    /// Resets the trigger (already added to the controller) whenever this state is
    /// entered, before its behaviours' StateEnter, so that a trigger left set elsewhere
    /// cannot carry the flow on from here unasked.
    AnimatorState& ClearOnEntry(const std::string& trigger);

    const std::string& name() const { return name_; }
    const AnimationClipRef& clip() const { return clip_; }
    float speed() const { return speed_; }
    bool loop() const;
    /// Seconds of one pass: the clip's length, or 1 without a clip (or with an empty one),
    /// so that progress still counts seconds.
    float length() const;
    const std::vector<BehaviourFactory>& behaviours() const { return behaviours_; }
    /// Parameter indices of the triggers cleared on entry.
    const std::vector<int>& clearedOnEntry() const { return clearedOnEntry_; }

private:
    AnimatorController& owner_;
    std::string name_;
    AnimationClipRef clip_;
    float speed_ = 1;
    std::optional<bool> loop_;
    std::vector<BehaviourFactory> behaviours_;
    std::vector<int> clearedOnEntry_;
};

}  // namespace wd
