#pragma once
// A component: one piece of behaviour attached to a scene object. The engine calls its
// steps at fixed moments (the whole frame is laid out in Engine.h):
//
//   Prepare   once, when the component is created on an object that is active in the
//             hierarchy, or at the object's first activation if it was created inactive.
//             A template's (or a scene's) components are prepared together once the whole
//             tree is built, depth first in child order, so Prepare may look at the tree.
//   OnShown   each time the component becomes active in the hierarchy and enabled
//             (right after Prepare the first time).
//   OnHidden  each time it stops being active or enabled, and once before it is destroyed.
//   Setup     once, before its first Tick, in a frame's setup phase. A component shown
//             during a frame's Tick (spawned by another's Tick) is set up in the next frame.
//   Tick      once per frame while active and enabled, after every pending Setup.
//   OnDestroy once, when its object is destroyed.
//
// In the setup and tick phases components run by ExecutionOrder() (lower first), then by
// creation order. A disabled component is prepared but neither set up, ticked nor shown.
#include <cstdint>
#include <type_traits>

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

    /// Lower runs earlier in the setup and tick phases; the default is 0.
    virtual int ExecutionOrder() const { return 0; }

    /// The behaviour's flag; a disabled component is neither ticked nor shown.
    bool enabled() const { return enabled_; }
    /// Enabling shows it (and queues its Setup if it never ran); disabling hides it.
    void SetEnabled(bool value);
    /// Active in the hierarchy, enabled and not destroyed.
    bool IsActiveAndEnabled() const;

    SceneObject& object() const { return *object_; }
    Transform& transform() const { return *transform_; }
    Scene& scene() const;
    Engine& engine() const { return *engine_; }

    /// The token a Ref<> to this component watches.
    const LifeToken& Life() const { return life_; }
    bool IsDestroyed() const { return !life_; }
    /// Creation order across every scene of the engine (ties of ExecutionOrder).
    std::uint64_t creationIndex() const { return creationIndex_; }
    bool isSetUp() const { return setUp_; }

private:
    friend class SceneObject;
    friend class Scene;
    /// Runs the steps due after a change of visibility: Prepare on first sight, then
    /// OnShown or OnHidden if "active and enabled" changed.
    void RefreshVisibility();

    SceneObject* object_ = nullptr;
    // The object's transform and engine, kept here: they are asked for all the time, and
    // neither changes (an object moved to another scene stays in the same engine).
    Transform* transform_ = nullptr;
    Engine* engine_ = nullptr;
    LifeToken life_;
    std::uint64_t creationIndex_ = 0;
    long long tickedFrame_ = -1;  // a component moved between scenes mid-frame ticks once
    bool enabled_ = true;
    bool prepared_ = false;
    bool shown_ = false;
    bool setUp_ = false;
    bool setupQueued_ = false;
    bool ticks_ = true;  // false when Tick is Component's own empty one
};

/// Whether T has a Tick other than Component's empty one. Components without one stay out
/// of the tick phase: a play field holds thousands of renderers, bodies and colliders.
template <class T>
constexpr bool HasOwnTick() {
    if constexpr (requires { &T::Tick; })
        return !std::is_same_v<decltype(&T::Tick), void (Component::*)()>;
    else
        return true;  // not public on T, so T (or a base below Component) declares it
}

}  // namespace wd
