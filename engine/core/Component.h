#pragma once
// Components: the pieces of behaviour attached to a scene object. The engine calls their
// steps at fixed moments of the frame (see Engine.h for the whole frame):
//
//   Prepare  once, when the component is created on an active object, or at the object's
//            first activation if it was created inactive (a template's components are
//            prepared together once the whole template has been built)
//   OnShown  each time the component becomes active in the hierarchy and enabled
//   OnHidden each time it stops being active or enabled (and before it is destroyed)
//   Setup    once, before its first Tick, in the frame's setup phase
//   Tick     once per frame while active and enabled, after every pending Setup
//   OnDestroy once, when the component's object is destroyed
//
// Within one phase, components run by ExecutionOrder() (lower first), then creation order.
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"

namespace wd {

class SceneObject;
class Scene;
class Engine;
class Transform;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Prepare() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void Setup() {}
    virtual void Tick() {}
    virtual void OnDestroy() {}
    /// Called when the object was moved into another scene (kept across a scene load).
    virtual void OnSceneChanged(Scene& /*previous*/) {}

    /// Lower runs earlier in every phase; the default is 0.
    virtual int ExecutionOrder() const { return 0; }

    /// A disabled component is neither ticked nor shown; components without the flag
    /// (plain components) are always enabled.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    /// Active in the hierarchy and enabled.
    bool IsActiveAndEnabled() const;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;

    const LifeToken& Life() const { return life_; }
    bool IsDestroyed() const { return !life_; }
    std::uint64_t creationIndex() const { return creationIndex_; }
    bool isSetUp() const { return setUp_; }

private:
    friend class SceneObject;
    friend class Scene;
    friend void RefreshComponentVisibility(Component& c);
    SceneObject* object_ = nullptr;
    LifeToken life_;
    std::uint64_t creationIndex_ = 0;
    bool enabled_ = true;
    bool prepared_ = false;
    bool shown_ = false;
    bool setUp_ = false;
    bool setupQueued_ = false;
};

/// The lifecycle steps that the engine is allowed to call right now for a component whose
/// visibility may have changed: Prepare on first sight, OnShown or OnHidden on a change.
void RefreshComponentVisibility(Component& c);

}  // namespace wd
