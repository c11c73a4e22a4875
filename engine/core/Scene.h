#pragma once
// A scene: the tree of objects, the component lists the frame runs, pending destruction,
// routines and per-scene systems. The engine runs the active scene and the scene of objects
// kept across loads; Engine.h shows where each phase below falls in the frame.
//
// Creation: CreateObject makes an empty object; Instantiate builds a template and prepares
// its components before returning. Destruction: Destroy at the end of the frame (or once a
// delay of game time has passed), DestroyNow at once; either way the object has left its
// parent's children before the next frame's steps run, and every Ref to it reads null.
// A call about an object of the other scene is passed on to that scene.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Template.h"

namespace wd {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    /// Destroys every object (OnHidden, OnDestroy), then the systems in reverse order.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }

    /// A new empty, active object, the last child of `parent` (nullptr: the last root).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Builds a template at a world position and rotation (degrees), under `parent`, and
    /// prepares and shows its active components, in tree order, before returning.
    SceneObject& Instantiate(const Template& tmpl, Vec3 position = {}, float rotation = 0,
                             SceneObject* parent = nullptr);
    /// Runs `build` with activation held back until it returns, as a template build does:
    /// what it creates, shows or hides is prepared and shown at the end, in tree order.
    /// Scene builders run inside one, so Prepare sees the whole scene.
    void Build(const std::function<void()>& build);
    /// Build's two halves, for a build that spans frames (a scene built beside the active
    /// one, a step a frame): activation is held back from OpenBuild until the matching
    /// CloseBuild, which prepares and shows what was built. Pairs nest as Build calls do.
    void OpenBuild();
    void CloseBuild();

    /// Destroys the object and everything below it at the end of this frame.
    void Destroy(SceneObject& obj) { Destroy(obj, 0); }
    /// Destroys it at the end of the frame in which `seconds` of game time have passed.
    void Destroy(SceneObject& obj, float seconds);
    /// Destroys it at once, children first: components get OnHidden and OnDestroy, handles
    /// read null, it leaves its parent's children. Memory is released at the end of the frame.
    void DestroyNow(SceneObject& obj);

    const std::vector<Transform*>& roots() const { return roots_; }
    /// The first object matching a path of names separated by '/' ('*' matches any name),
    /// starting at any object, depth first in child order; a leading '/' starts at a root.
    /// Inactive objects and what lies below them are skipped unless includeInactive is set.
    /// A match that `accept` (when given) turns down is passed over for the next one.
    using Accept = std::function<bool(const SceneObject&)>;
    SceneObject* Find(const std::string& path, bool includeInactive = false,
                      const Accept& accept = {}) const;
    /// Visits every object depth first in child order; return false to skip the subtree.
    void Visit(const std::function<bool(SceneObject&)>& visitor) const;
    size_t objectCount() const { return objects_.size(); }

    /// The scene's system of type T, created on first use.
    template <class T>
    T& System() {
        auto it = systems_.find(typeid(T));
        if (it == systems_.end()) {
            auto owned = std::make_unique<T>(*this);
            T& ref = *owned;
            systemOrder_.push_back(owned.get());
            systems_.emplace(typeid(T), std::move(owned));
            return ref;
        }
        return static_cast<T&>(*it->second);
    }
    /// The system of type T if it exists.
    template <class T>
    T* FindSystem() const {
        auto it = systems_.find(typeid(T));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    /// The routines of this scene's components (start them here; see RoutineRunner.h).
    RoutineRunner& routines() { return routines_; }

    // Frame phases, called by Engine::RunFrame in this order.
    /// Setup of every component shown since the last setup phase, by execution order; a
    /// component shown by one of these Setups is set up in the same phase.
    void RunPendingSetups();
    /// Tick of every set-up, active and enabled component, by execution order. Components
    /// added during this phase first tick next frame.
    void RunTicks();
    void ResumeRoutines();
    /// Destroys what is due, then releases the memory of everything destroyed this frame.
    void FlushDestroyed(double gameTime);

    /// Moves a root object and its subtree, with their routines and pending destruction,
    /// into another scene (objects kept across loads).
    void TransferRoot(SceneObject& root, Scene& target);

private:
    friend class SceneObject;
    friend class Transform;
    friend class Component;
    void Register(Component& c);
    void QueueSetup(Component& c);
    void MergeNewComponents();
    /// A component of this scene, not destroyed, and not moved to another scene.
    bool Runs(const Component& c) const;
    void DestroyTree(SceneObject& obj);
    void RemoveDead();
    void AddRoot(Transform& t) { roots_.push_back(&t); }
    bool building() const { return buildDepth_ > 0; }
    /// Defers the visibility steps of an object (and its subtree) or a component changed
    /// during a build to the end of the build.
    void DeferRefresh(SceneObject& obj);
    void DeferRefresh(Component& c);
    void FinishBuild();
    void TakeObjectsOf(SceneObject& obj, Scene& from);

    Engine& engine_;
    std::string name_;
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> tickList_;       // by (ExecutionOrder, creationIndex)
    std::vector<Component*> newComponents_;  // joined to tickList_ at the next phase
    std::vector<Component*> setupQueue_;     // shown, not yet set up
    struct PendingDestroy {
        Ref<SceneObject> target;
        double dueTime;
    };
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    bool listsHaveStrays_ = false;  // components destroyed or moved away are still listed
    // The build in progress: objects it created or whose activation it changed, and
    // components it added or toggled elsewhere.
    int buildDepth_ = 0;
    std::uint64_t buildSerial_ = 0;
    std::vector<SceneObject*> buildObjects_;
    std::vector<Component*> buildComponents_;
    RoutineRunner routines_;
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemOrder_;
};

}  // namespace wd
