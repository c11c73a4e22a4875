#pragma once
// The animators of one scene that run this frame: every animator registers itself while it
// is active in the hierarchy and enabled. The engine's animation phase (InstallAnimation)
// steps them in creation order.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"

namespace wd {

class Animator;
class Scene;

class AnimatorSystem : public SceneSystem {
public:
    explicit AnimatorSystem(Scene& scene);

    void Add(Animator& animator);
    void Remove(Animator& animator);
    /// Steps every registered animator by `deltaTime` seconds of game time. Animators
    /// registered during the run wait for the next frame; those removed are passed over.
    void Run(float deltaTime);

    size_t count() const { return animators_.size(); }

private:
    std::vector<Animator*> animators_;  // in creation order
    std::vector<Ref<Animator>> running_;
};

}  // namespace wd
