#pragma once
// Which clip of a skeleton plays and how far it has got: the current clip with its loop
// flag, an optional clip queued after it, and a time scale on everything it plays.
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace wd {

class Skeleton;

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    /// Multiplies every Update's delta.
    float timeScale = 1;

    /// Plays the clip from its start and drops any queued clip; false (nothing changes) for
    /// an unknown name.
    bool SetAnimation(const std::string& name, bool loop);
    /// Plays the clip once the current one has played through; at once when nothing plays.
    /// A looping current clip never ends, so the queued clip then waits for SetAnimation.
    bool AddAnimation(const std::string& name, bool loop);

    /// Advances by `delta` × timeScale seconds; the time left over past the end of a clip
    /// with a queued successor carries into it.
    void Update(float delta);
    /// Puts the skeleton in the setup pose, then poses it at the current clip time.
    void Apply(Skeleton& skeleton) const;

    /// Null before any clip was set.
    const SkeletonClip* current() const { return current_; }
    /// Seconds into the current clip, counting up through its loops.
    float time() const { return time_; }

private:
    std::shared_ptr<const SkeletonData> data_;
    const SkeletonClip* current_ = nullptr;
    bool loop_ = false;
    const SkeletonClip* next_ = nullptr;
    bool nextLoop_ = false;
    float time_ = 0;
};

}  // namespace wd
