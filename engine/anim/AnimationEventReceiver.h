#pragma once
// Implemented by components that take clip events: when a clip played by the animator on
// their object passes an event, every such component of that object gets its name (the
// balloon's burst clip ends with the event that marks the burst as done).
#include <string>

namespace wd {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

}  // namespace wd
