#pragma once
// Where an object is: local position (z orders drawing and depth), rotation about z in
// degrees and scale, all relative to the parent; plus the ordered list of children (the
// first child is the oldest unless reordered). World values are derived from the parent
// chain on demand, so moving a parent moves everything below it at once.
#include <vector>

#include "engine/core/Math.h"

namespace wd {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    /// Degrees about z, counter-clockwise.
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        localRotation_ = degrees;
        NotePlain();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        NotePlain();
    }

    /// World position: x and y through the parents' matrices, z as the sum of the chain's z.
    Vec3 position() const;
    void SetPosition(Vec3 worldPosition);
    /// World rotation in degrees (the sum of the chain's rotations).
    float rotation() const;
    void SetRotation(float worldDegrees);
    /// World scale (the product of the chain's scales; exact while rotations are uniform).
    Vec3 lossyScale() const;
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

    /// Maps this object's local space to world space (x and y).
    Affine2D LocalToWorld() const;
    /// A point of this object's local space in world space (z: position().z + local z).
    Vec3 TransformPoint(Vec3 local) const;
    /// The inverse of TransformPoint.
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    /// Moves under a new parent (nullptr: a root of the scene), as its last child. With
    /// keepWorld the object keeps its world position, rotation and scale (its local values
    /// change); otherwise it keeps its local values (and moves with the new parent). Both
    /// must belong to the same scene. Components below that become visible or hidden by the
    /// move get OnShown / OnHidden.
    void SetParent(Transform* newParent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_[static_cast<size_t>(index)]; }
    const std::vector<Transform*>& children() const { return children_; }
    /// Position among the parent's children (or among the scene's roots).
    int GetSiblingIndex() const;
    /// Moves to that position among its siblings, clamped to the first and last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True for the ancestor itself and for everything below it.
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class SceneObject;
    friend class Scene;
    /// Leaves the parent's children (or the scene's roots).
    void Detach();
    /// The chain's z offset (this object's world z).
    float WorldZ() const;
    /// The parents' offsets added up, nearest first, onto `offset`: what their matrices
    /// compose to when none of them turns or scales, and their z. False (and `offset` left
    /// as it was) when one does.
    bool AddParentsOffset(Vec3& offset) const;
    /// Keeps `plain_` true to the rotation and scale; every write of them calls it.
    void NotePlain() { plain_ = localRotation_ == 0 && localScale_.x == 1 && localScale_.y == 1; }
    std::vector<Transform*>& SiblingList() const;

    SceneObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    bool plain_ = true;  // no turn and no scale in x or y: the matrix is a plain offset
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace wd
