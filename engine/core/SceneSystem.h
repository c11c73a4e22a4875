#pragma once
// A per-scene service kept by the scene (the physics world, the list of animators, the
// draw list...). Systems are created on first use by Scene::System<T>() and destroyed with
// the scene, after every object.

namespace wd {

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
};

}  // namespace wd
