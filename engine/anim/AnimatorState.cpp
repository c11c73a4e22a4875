/*
 * Stores what the builder chain sets on a state and works out its looping and length from the clip
 * where needed. Clear-on-entry names are resolved to parameter indices at once, so the trigger
 * must already be in the controller.
 */
#include "engine/anim/AnimatorState.h"

#include "engine/anim/AnimatorController.h"

namespace wd {

AnimatorState::AnimatorState(AnimatorController& owner, std::string name)
    : owner_(owner), name_(std::move(name)) {}

AnimatorState& AnimatorState::Clip(AnimationClipRef clip) {
    clip_ = std::move(clip);
    return *this;
}

AnimatorState& AnimatorState::Speed(float speed) {
    speed_ = speed;
    return *this;
}

AnimatorState& AnimatorState::Loop(bool loop) {
    loop_ = loop;
    return *this;
}

AnimatorState& AnimatorState::AddBehaviour(BehaviourFactory factory) {
    behaviours_.push_back(std::move(factory));
    return *this;
}

AnimatorState& AnimatorState::ClearOnEntry(const std::string& trigger) {
    const int index = owner_.FindParameter(trigger, AnimatorParameter::Kind::Trigger);
    if (index < 0) {
        owner_.ReportError("state \"" + name_ + "\" clears \"" + trigger +
                           "\" on entry, which is not a trigger of the controller");
        return *this;
    }
    clearedOnEntry_.push_back(index);
    return *this;
}

// An explicit Loop(false) wins over a looping clip, because the optional tells "set to false" from
// "not set".
bool AnimatorState::loop() const {
    if (loop_) return *loop_;
    return clip_ && clip_->loop();
}

// The result is always above zero, so progress can be computed by dividing by it.
float AnimatorState::length() const {
    return clip_ && clip_->length() > 0 ? clip_->length() : 1.0f;
}

}  // namespace wd
