/*
 * Clamps each frame's step to 0..0.1 s, so a 0.5 s stall at timeScale 2 adds 0.2 game seconds.
 */
#include "engine/core/Time.h"

namespace wd {

void Time::BeginFrame(double frameSeconds, double realNow) {
    float dt = static_cast<float>(frameSeconds);
    if (dt < 0) dt = 0;
    if (dt > kMaximumDeltaTime) dt = kMaximumDeltaTime;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    time_ += deltaTime_;
    realtime_ = realNow;
    ++frameCount_;
}

}  // namespace wd
