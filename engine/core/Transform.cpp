/*
 * Derives world values by walking up the parent chain on each call; no world value is stored, so
 * setters write local fields only. Positions add offsets while the parents are plain and fall back
 * to composed matrices otherwise. Hierarchy edits work on the sibling list, which is the parent's
 * children or the scene's roots. A reparent reads the world values, relinks, restores them if
 * asked, then passes on a change of active state.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace wd {

Affine2D Transform::LocalToWorld() const {
    Affine2D m = Affine2D::Compose(localPosition_.xy(), localRotation_, localScale_.xy());
    // Each parent's matrix goes on the left, so a point meets this object's own transform first
    // and the root's last.
    for (const Transform* t = parent_; t; t = t->parent_)
        m = Affine2D::Compose(t->localPosition_.xy(), t->localRotation_, t->localScale_.xy()) * m;
    return m;
}

float Transform::WorldZ() const {
    float z = 0;
    for (const Transform* t = this; t; t = t->parent_) z += t->localPosition_.z;
    return z;
}

bool Transform::AddParentsOffset(Vec3& offset) const {
    Vec3 sum = offset;
    for (const Transform* t = parent_; t; t = t->parent_) {
        if (!t->plain_) return false;
        sum += t->localPosition_;
    }
    offset = sum;
    return true;
}

// Folders and screens move but rarely turn or scale, and creatures ask for their world
// position several times a frame: under such parents a sum of offsets gives the same
// numbers as the matrices, without building them, in one walk up the chain. The sums run
// in the order WorldZ adds, so that both give the same z to the bit.
Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    Vec3 offset{0, 0, localPosition_.z};
    if (AddParentsOffset(offset))
        return {localPosition_.x + offset.x, localPosition_.y + offset.y, offset.z};
    const Vec2 p = parent_->LocalToWorld().Apply(localPosition_.xy());
    return {p.x, p.y, WorldZ()};
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    Vec3 offset;
    if (AddParentsOffset(offset)) {
        // Undoes the sum in position(): with parents at x 2 and 3, world x 7 is stored as local x
        // 2.
        localPosition_ = world - offset;
        return;
    }
    const Vec2 p = parent_->LocalToWorld().Inverse().Apply(world.xy());
    localPosition_ = {p.x, p.y, world.z - parent_->WorldZ()};
}

float Transform::rotation() const {
    float r = 0;
    for (const Transform* t = this; t; t = t->parent_) r += t->localRotation_;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
    NotePlain();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vec3::Scale(t->localScale_, s);
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec2 p = LocalToWorld().Apply(local.xy());
    return {p.x, p.y, WorldZ() + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec2 p = LocalToWorld().Inverse().Apply(world.xy());
    return {p.x, p.y, world.z - WorldZ()};
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

std::vector<Transform*>& Transform::SiblingList() const {
    return parent_ ? parent_->children_ : owner_.scene().roots_;
}

int Transform::GetSiblingIndex() const {
    const auto& list = SiblingList();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    list.erase(std::find(list.begin(), list.end(), this));
    // The index counts places among the other siblings, since this one is already out: in A, B, C,
    // moving A to 1 gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

void Transform::Detach() {
    auto& list = SiblingList();
    // Searched from the back: a folder emptied child by child loses its last one first.
    auto it = std::find(list.rbegin(), list.rend(), this);
    assert(it != list.rend());
    // The base of a reverse iterator lies one past its element, so it steps on once to name the
    // element itself.
    list.erase(std::next(it).base());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    // A parent from below this object would close a loop, and the walks up the chain would not
    // end.
    assert(!newParent || !newParent->IsChildOf(*this));
    assert(!newParent || &newParent->object().scene() == &owner_.scene());
    // Read before the relink, as these calls go through the current parent.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = owner_.activeInHierarchy();

    Detach();
    parent_ = newParent;
    SiblingList().push_back(this);

    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // World scale 2 under a parent of scale 4 is stored as 0.5; a parent scale near zero
        // leaves the value undivided.
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
        auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-9f ? a : a / b; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                       safeDiv(worldScale.z, ps.z)};
        // SetRotation noted the flag with the old scale, so it is worked out again now.
        NotePlain();
    }
    // Only a changed active state has to reach the components below; during a build that is
    // deferred to the scene.
    if (wasActive == owner_.activeInHierarchy()) return;
    Scene& scene = owner_.scene();
    if (scene.building())
        scene.DeferRefresh(owner_);
    else
        owner_.RefreshVisibilityBelow();
}

}  // namespace wd
