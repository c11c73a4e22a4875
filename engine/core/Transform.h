#pragma once
// Where an object is: local position (z orders drawing and depth), rotation about z in
// degrees and scale, relative to the parent; an ordered list of children. World values are
// derived from the parent chain on demand.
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
    void SetLocalPosition(Vec3 p);
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 worldPosition);
    /// World rotation in degrees (the sum of the chain's rotations).
    float rotation() const;
    void SetRotation(float worldDegrees);
    /// World scale (the product of the chain's scales; exact while rotations are uniform).
    Vec3 lossyScale() const;
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

    /// Maps local space to world space (x and y; z adds up along the chain).
    Affine2D LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    /// Moves under a new parent (nullptr: a root of the scene). By default the object keeps
    /// its world position, rotation and scale; otherwise it keeps its local values.
    void SetParent(Transform* newParent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_[static_cast<size_t>(index)]; }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class SceneObject;
    friend class Scene;
    void Detach();

    SceneObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace wd
