#pragma once
// A scene's cameras that are active and enabled, in the order they were shown.
#include <vector>

#include "engine/core/SceneSystem.h"

namespace wd {

class Scene;
class Camera;

class CameraList : public SceneSystem {
public:
    explicit CameraList(Scene& /*scene*/) {}

    void Add(Camera& c);
    void Remove(Camera& c);
    const std::vector<Camera*>& cameras() const { return cameras_; }

private:
    std::vector<Camera*> cameras_;
};

}  // namespace wd
