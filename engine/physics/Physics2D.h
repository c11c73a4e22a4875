#pragma once
// Questions asked of a scene's physics from game code.
#include <functional>

#include "engine/core/Math.h"

namespace wd {

class Collider2D;
class Scene;

class Physics2D {
public:
    /// The collider under `worldPoint` that is drawn front-most (by the world's draw-order
    /// resolver; on a tie the later-made collider), or nullptr. Disabled colliders and
    /// those of inactive objects or non-simulated bodies are never hit; triggers are hit
    /// unless `includeTriggers` is false. Given `counts`, only the colliders it accepts:
    /// one it turns down is neither hit nor hides what lies under it.
    static Collider2D* OverlapPoint(Scene& scene, Vec2 worldPoint, bool includeTriggers = true,
                                    const std::function<bool(const Collider2D&)>& counts = {});
};

}  // namespace wd
