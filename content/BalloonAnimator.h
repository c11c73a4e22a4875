#pragma once
// The balloon's animator graph: it drifts as it is, squishes while "Hold" holds, bursts
// through its burst frames once "Bomb" is set (the burst ends with the event that sets
// isBombEnd) and fades away on "Remove".
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace wd {
class Sprite;
}

namespace wd::content {

/// Seconds of the balloon's removal clip.
inline constexpr float kBalloonRemoveSeconds = 0.4f;

/// The graph of a balloon whose body shows `body` and bursts through `burstFrames`.
AnimatorControllerRef MakeBalloonController(const std::string& name, const Sprite& body,
                                            const std::vector<const Sprite*>& burstFrames,
                                            AnimationClipRef removal);
/// The clip a balloon's "Remove" plays (its endAnimation): the body fades and shrinks.
AnimationClipRef MakeBalloonRemoval();

}  // namespace wd::content
