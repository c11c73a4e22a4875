#pragma once
// A scene: the tree of objects, the lists of components the frame runs, pending
// destruction, routines and per-scene systems. The engine runs one active scene plus the
// scene of objects kept across loads.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Template.h"

namespace wd {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }

    /// A new empty object under `parent` (nullptr: a root), active.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Builds a template at a world position and rotation (degrees), under `parent`, and
    /// prepares and shows its active components before returning.
    SceneObject& Instantiate(const Template& tmpl, Vec3 position = {}, float rotation = 0,
                             SceneObject* parent = nullptr);
    /// Runs `build` with component activation held back until it returns, as a template
    /// build does; used by scene builders so that a whole scene is prepared in tree order.
    void Build(const std::function<void()>& build);

    /// Destroys the object and everything below it at the end of this frame.
    void Destroy(SceneObject& obj) { Destroy(obj, 0); }
    /// Destroys it once `seconds` of game time have passed (at the end of that frame).
    void Destroy(SceneObject& obj, float seconds);
    /// Destroys it at once: components are hidden and destroyed, handles read null, and it
    /// leaves its parent's children. Memory is released at the end of the frame.
    void DestroyNow(SceneObject& obj);

    const std::vector<Transform*>& roots() const { return roots_; }
    /// The first object matching a path of names separated by '/', starting at any object
    /// (depth first in child order); '*' matches any name.
    SceneObject* Find(const std::string& path, bool includeInactive = false) const;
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

    RoutineRunner& routines() { return routines_; }

    // Frame phases, called by Engine::RunFrame in this order.
    void RunPendingSetups();
    void RunTicks();
    void ResumeRoutines();
    /// Destroys what is due, then releases the memory of everything destroyed this frame.
    void FlushDestroyed(double gameTime);

    /// Moves a root object and its subtree into another scene (objects kept across loads).
    void TransferRoot(SceneObject& root, Scene& target);

private:
    friend class SceneObject;
    friend class Transform;
    friend class Component;
    friend void RefreshComponentVisibility(Component& c);
    void Register(Component& c);
    void QueueSetup(Component& c);
    void MergeNewComponents();
    void DestroyTree(SceneObject& obj);
    void AddRoot(Transform& t, int index = -1);
    void RemoveRoot(Transform& t);
    bool building() const { return buildDepth_ > 0; }
    void TakeObjectsOf(SceneObject& obj, Scene& from);

    Engine& engine_;
    std::string name_;
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> tickList_;      // by (ExecutionOrder, creationIndex)
    std::vector<Component*> newComponents_; // joined to tickList_ at the next phase
    std::vector<Component*> setupQueue_;    // not yet set up
    struct PendingDestroy {
        Ref<SceneObject> target;
        double dueTime;
    };
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    std::vector<SceneObject*> builtObjects_;  // created during the current build
    int buildDepth_ = 0;
    RoutineRunner routines_;
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemOrder_;
};

}  // namespace wd
