/*
 * Finds the front-most collider at a point in two stages. Box2D yields the fixtures whose bounding
 * boxes touch a tiny square around the point, then a callback tests each exact shape and keeps the
 * best so far.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace wd {

namespace {
// Keeps the front-most collider containing the point as Box2D reports candidates.
class FrontMostAtPoint : public b2QueryCallback {
public:
    FrontMostAtPoint(const PhysicsWorld& world, b2Vec2 point, bool includeTriggers,
                     const std::function<bool(const Collider2D&)>& counts)
        : world_(world), point_(point), includeTriggers_(includeTriggers), counts_(counts) {}

    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->IsSensor() && !includeTriggers_) return true;
        if (!fixture->TestPoint(point_)) return true;
        // Every fixture that gets here must carry its Collider2D as user data, since the cast is
        // unchecked.
        auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
        if (counts_ && !counts_(*collider)) return true;
        double order = world_.DrawOrder(collider->object());
        // Candidates come in no drawing order: with orders 2, 5, 5 and creation indices 9, 3, 4,
        // the last one wins.
        if (!best_ || order > bestOrder_ ||
            (order == bestOrder_ && collider->creationIndex() > best_->creationIndex())) {
            best_ = collider;
            bestOrder_ = order;
        }
        // Returning false would end the query before later candidates are compared.
        return true;
    }
    Collider2D* best() const { return best_; }

private:
    const PhysicsWorld& world_;
    b2Vec2 point_;
    bool includeTriggers_;
    // Held by reference, so the query must not outlive the caller's function.
    const std::function<bool(const Collider2D&)>& counts_;
    Collider2D* best_ = nullptr;
    double bestOrder_ = 0;
};
}  // namespace

Collider2D* Physics2D::OverlapPoint(Scene& scene, Vec2 worldPoint, bool includeTriggers,
                                    const std::function<bool(const Collider2D&)>& counts) {
    PhysicsWorld* world = scene.FindSystem<PhysicsWorld>();
    if (!world) return nullptr;
    // What the player sees is what gets hit: objects moved by code since the last step
    // are looked for where they are now.
    world->SyncTransforms();
    b2Vec2 p(worldPoint.x, worldPoint.y);
    FrontMostAtPoint query(*world, p, includeTriggers, counts);
    b2AABB box;
    // Far from the origin the epsilon rounds away; the box is then a single point, which still
    // overlaps.
    box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
    world->world().QueryAABB(&query, box);
    return query.best();
}

}  // namespace wd
