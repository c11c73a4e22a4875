/*
 * Applies changes to an object's active flag and component list, and carries their effect on
 * visibility down the tree. SetActive and Attach refresh visibility at once, or hand the work to
 * the scene while a build is open. The state in the hierarchy is not cached: activeInHierarchy
 * walks up the parents on each call.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Scene.h"

namespace wd {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene),
      name_(std::move(name)),
      transform_(*this),
      life_(std::make_shared<const bool>(true)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parentObject())
        if (!o->activeSelf_) return false;
    return true;
}

SceneObject* SceneObject::parentObject() const {
    Transform* p = transform_.parent();
    return p ? &p->object() : nullptr;
}

SceneObject* SceneObject::FindChild(const std::string& childName) const {
    for (Transform* child : transform_.children())
        if (child->object().name() == childName) return &child->object();
    return nullptr;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    bool parentActive = !parentObject() || parentObject()->activeInHierarchy();
    activeSelf_ = value;
    // Below an inactive parent the flag is stored and nothing is refreshed; activating that parent
    // later walks down to this object.
    if (!parentActive) return;
    if (scene_->building())
        scene_->DeferRefresh(*this);
    else
        RefreshVisibilityBelow();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    c.transform_ = &transform_;
    c.engine_ = &scene_->engine();
    // The reference c stays valid: ownership moves, the component itself does not.
    components_.push_back(std::move(component));
    scene_->Register(c);
    if (scene_->building())
        scene_->DeferRefresh(c);
    else
        c.RefreshVisibility();
}

void SceneObject::RefreshVisibilityBelow() {
    // Components may add children or components while being shown: walk by index.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshVisibility();
    for (size_t i = 0; i < transform_.children().size(); ++i)
        transform_.children()[i]->object().RefreshVisibilityBelow();
}

}  // namespace wd
