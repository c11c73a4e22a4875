#pragma once
// A scene's drawable components that are active and enabled, in the order they were shown.
// The renderer walks it each frame; the drawing order itself comes from the sort keys.
#include <vector>

#include "engine/core/SceneSystem.h"

namespace wd {

class Scene;
class Renderable;

class RenderList : public SceneSystem {
public:
    explicit RenderList(Scene& /*scene*/) {}

    void Add(Renderable& r);
    void Remove(Renderable& r);
    const std::vector<Renderable*>& entries() const { return entries_; }

private:
    std::vector<Renderable*> entries_;
};

}  // namespace wd
