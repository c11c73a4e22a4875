#pragma once
// A scene object: a name, a transform in the scene tree, an active flag and components.
// The scene owns every object and its components; create objects with Scene::CreateObject
// or Scene::Instantiate, end them with Scene::Destroy. Hold them across frames through a
// Ref<SceneObject>, never a raw pointer.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace wd {

class Scene;

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    /// The object's own flag.
    bool activeSelf() const { return activeSelf_; }
    /// Its own flag and every parent's.
    bool activeInHierarchy() const;
    /// Changes the own flag; components below that become visible are prepared (the first
    /// time) and shown, those that stop being visible are hidden, depth first in child order.
    void SetActive(bool value);

    /// Adds a component; the object owns it. On an active object outside a build it is
    /// prepared and shown before this returns; otherwise at the object's first activation
    /// or at the end of the build. Its Setup follows in the next setup phase.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        owned->ticks_ = HasOwnTick<T>();
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    /// The first component of type T (or derived from it) on this object, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    /// The first T on this object or any descendant, depth first in child order.
    /// Inactive objects are searched only when includeInactive is set.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->object().template GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    /// Every T on this object and its descendants, depth first in child order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    /// The first T on this object or one of its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parentObject())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    SceneObject* parentObject() const;
    /// The direct child with this name, or nullptr.
    SceneObject* FindChild(const std::string& childName) const;

    const LifeToken& Life() const { return life_; }
    bool IsDestroyed() const { return !life_; }

private:
    friend class Scene;
    friend class Transform;
    /// `c` as a T, or null. Creatures look their renderers up every frame: a final T is told
    /// by its exact type, a comparison where dynamic_cast walks the class hierarchy.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>)
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    void Attach(std::unique_ptr<Component> component);
    /// Runs the visibility steps for every component at or below this object.
    void RefreshVisibilityBelow();
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) found.push_back(t);
        for (Transform* child : transform_.children())
            child->object().template CollectInChildren<T>(found, includeInactive);
    }

    Scene* scene_;
    std::string name_;
    Transform transform_;
    bool activeSelf_ = true;
    std::uint64_t buildStamp_ = 0;  // the scene build that created it, see Scene::Build
    LifeToken life_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace wd
