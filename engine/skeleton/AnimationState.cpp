/*
 * Keeps a playback clock for the current clip and at most one queued clip. Update moves the clock
 * and switches clips; Apply only reads it, mapping the time into the clip before posing the
 * skeleton. Clip pointers come from data_, which is held here for as long as they are used.
 */
#include "engine/skeleton/AnimationState.h"

#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace wd {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

bool AnimationState::SetAnimation(const std::string& name, bool loop) {
    const SkeletonClip* clip = data_->FindClip(name);
    if (!clip) return false;
    current_ = clip;
    loop_ = loop;
    next_ = nullptr;
    time_ = 0;
    return true;
}

bool AnimationState::AddAnimation(const std::string& name, bool loop) {
    const SkeletonClip* clip = data_->FindClip(name);
    if (!clip) return false;
    if (!current_) return SetAnimation(name, loop);
    // A clip already queued is replaced.
    next_ = clip;
    nextLoop_ = loop;
    return true;
}

void AnimationState::Update(float delta) {
    time_ += delta * timeScale;
    // A 2 second clip at 2.5 hands over 0.5. Clearing next_ ends the loop after one switch.
    while (current_ && !loop_ && next_ && time_ >= current_->duration()) {
        time_ -= current_->duration();
        current_ = next_;
        loop_ = nextLoop_;
        next_ = nullptr;
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.SetToSetupPose();
    if (!current_) return;
    const float duration = current_->duration();
    float t = time_;
    // A looping clip of zero length skips fmod, which would give NaN, and is held at 0 by the
    // clamp.
    if (loop_ && duration > 0) {
        t = std::fmod(t, duration);
    } else if (t > duration) {
        t = duration;
    }
    current_->Apply(skeleton, t);
}

}  // namespace wd
