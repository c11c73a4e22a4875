#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace wd {

void Transform::SetLocalPosition(Vec3 p) { localPosition_ = p; }
void Transform::SetLocalRotation(float degrees) { localRotation_ = degrees; }
void Transform::SetLocalScale(Vec3 s) { localScale_ = s; }

Affine2D Transform::LocalToWorld() const {
    Affine2D local = Affine2D::Compose(localPosition_.xy(), localRotation_, localScale_.xy());
    return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    Vec2 p = parent_->LocalToWorld().Apply(localPosition_.xy());
    return {p.x, p.y, parent_->position().z + localPosition_.z};
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    Vec2 p = parent_->LocalToWorld().Inverse().Apply(world.xy());
    localPosition_ = {p.x, p.y, world.z - parent_->position().z};
}

float Transform::rotation() const {
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec2 p = LocalToWorld().Apply(local.xy());
    return {p.x, p.y, position().z + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec2 p = LocalToWorld().Inverse().Apply(world.xy());
    return {p.x, p.y, world.z - position().z};
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : owner_.scene().roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        Scene& scene = owner_.scene();
        scene.RemoveRoot(*this);
        scene.AddRoot(*this, index);
        return;
    }
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? parent_->childCount() : static_cast<int>(owner_.scene().roots().size()));
}

void Transform::Detach() {
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::find(list.begin(), list.end(), this));
        parent_ = nullptr;
    } else {
        owner_.scene().RemoveRoot(*this);
    }
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    assert(!newParent || !newParent->IsChildOf(*this));
    assert(!newParent || &newParent->object().scene() == &owner_.scene());
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = owner_.activeInHierarchy();

    Detach();
    parent_ = newParent;
    if (newParent)
        newParent->children_.push_back(this);
    else
        owner_.scene().AddRoot(*this);

    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
        auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-9f ? a : a / b; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                       safeDiv(worldScale.z, ps.z)};
    }
    if (wasActive != owner_.activeInHierarchy() && !owner_.scene().building())
        owner_.RefreshVisibilityBelow();
}

}  // namespace wd
