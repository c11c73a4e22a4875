#pragma once
// The scene's 2D physics: one Box2D world, stepped at a fixed rate from the frame's game
// time. Each frame, before stepping, bodies whose object was moved by code are placed where
// the object now is (a teleport, keeping velocity); after stepping, every body the
// simulation moved writes its pose back to its object (x, y and rotation; z is kept).
// Something that moves every frame, a walking creature, walks its body instead
// (Rigidbody2D::MoveBy): a teleported body costs Box2D a second search for contacts in the
// step, and its bounding box cannot look ahead along the way it goes.
//
// Get it with scene.System<PhysicsWorld>(); InstallPhysics (InstallPhysics.h) steps it.
// Rigidbody2D and the colliders register here themselves.
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/DrawOrderKey.h"
#include "engine/physics/SlotList.h"

namespace wd {

class Scene;
class Transform;
class Collider2D;
class Rigidbody2D;

class PhysicsWorld : public SceneSystem {
public:
    /// Seconds of game time one step covers.
    static constexpr double kFixedStep = 1.0 / 60.0;
    /// Steps one frame may take; time beyond that is dropped, so a stall cannot snowball.
    static constexpr int kMaxStepsPerFrame = 6;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    Scene& scene() const { return scene_; }
    b2World& world() { return world_; }
    const b2World& world() const { return world_; }

    /// World gravity in units per second squared; (0, -9.81) by default.
    Vec2 gravity() const;
    void SetGravity(Vec2 g);

    /// Whether Box2D sweeps each moving body against the static ones between steps (its
    /// time-of-impact pass), so that nothing fast passes through a thin wall. On, as in Box2D.
    /// A world whose walls are thicker than twice the farthest any body moves in one step
    /// cannot tunnel and may turn it off: in a crowd pressed against the walls the pass
    /// costs more than the rest of the step.
    bool continuousCollision() const { return world_.GetContinuousPhysics(); }
    void SetContinuousCollision(bool on) { world_.SetContinuousPhysics(on); }

    /// Advances the simulation by the frame's game time: as many fixed steps as are due.
    void Simulate(float deltaTime);
    /// Brings the simulation up to date with the scene without stepping: colliders waiting
    /// for a body get one, rescaled objects get resized shapes, moved objects teleport
    /// their bodies. Simulate and the point queries call it first.
    void SyncTransforms();
    /// Fixed steps taken since the world was made.
    long long stepCount() const { return stepCount_; }

    /// Replaces the drawing-order rule used by point queries (see DrawOrderKey.h).
    void SetDrawOrderResolver(DrawOrderResolver resolver);
    double DrawOrder(const SceneObject& object) const { return resolver_(object); }

    // Bookkeeping for Rigidbody2D and Collider2D.
    /// Starts syncing `body` with `transform`, placing the body at the transform's pose;
    /// `rigidbody`, if the body has one, walks it in each step (Rigidbody2D::MoveBy).
    void TrackBody(b2Body& body, Transform& transform, int& slot, Rigidbody2D* rigidbody = nullptr);
    void UntrackBody(int& slot);
    /// Starts watching a collider's scale.
    void TrackCollider(Collider2D& collider, int& slot);
    void UntrackCollider(int& slot);
    /// Gives the collider a body at the next sync (its body went away under it).
    void QueueAttach(Collider2D& collider);
    /// Applies the body's pending MovePosition during the next step.
    void QueueMove(Rigidbody2D& body);

private:
    struct TrackedBody {
        b2Body* body;
        Transform* transform;
        Rigidbody2D* rigidbody;  // none for a collider's own static body
        Vec2 position;           // the transform's world pose as last seen or written
        float rotation;          // degrees
        b2Vec2 bodyPosition;     // the body's pose when the transform was last synced
        float bodyAngle;
    };
    struct Pose {
        Vec2 position;
        float rotation;
    };
    // The one place world poses are derived, so that a pose written back and read again
    // next frame compares equal bit for bit (any difference means code moved the object).
    static Pose FromLocal(const Affine2D* parentMatrix, float parentRotation, Vec3 local,
                          float localRotation);
    /// The world pose of one parent, kept while consecutive bodies share it.
    struct ParentPose {
        const Transform* parent = nullptr;
        Affine2D matrix;
        float rotation = 0;
        Affine2D inverseMatrix;
        bool hasInverse = false;
        const ParentPose& Of(const Transform& p);
        const Affine2D& inverse();
        /// Drops the kept pose if `moved` is the parent or one of its ancestors.
        void ForgetIfMovedBy(const Transform& moved);
    };
    static Pose ReadPose(const Transform& transform, ParentPose& cache);
    static void Teleport(TrackedBody& tracked, Pose pose);
    /// How many fixed steps the time gathered so far calls for.
    int StepsDue() const;
    void StartMoves();
    void EndMoves();
    void BeginWalks(int stepsLeft);
    void EndWalks();
    void WriteBack();

    Scene& scene_;
    b2World world_;
    double accumulator_ = 0;
    long long stepCount_ = 0;
    DrawOrderResolver resolver_ = DepthDrawOrder;
    SlotList<TrackedBody> bodies_;
    SlotList<Collider2D*> colliders_;
    std::vector<Ref<Collider2D>> pendingAttach_;
    std::vector<Ref<Collider2D>> attaching_;
    std::vector<Ref<Rigidbody2D>> pendingMoves_;
};

}  // namespace wd
