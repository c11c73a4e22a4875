// Without the time-of-impact pass, nothing flicked at the capped throw speed leaves a field
// walled as the play field is: four boxes a tenth of the view thick, just outside its edges.
// Bodies of a prop's and of a cat's size start next to every wall and corner and fly at
// every angle, without damping, so each hits walls again and again at full speed.
#include <vector>

#include "PhysicsScene.h"

namespace wd {
namespace {

constexpr float kThrowSpeed = 8.0f;  // the holdable objects' cap, units per second
constexpr float kViewHeight = 10.0f;
constexpr float kPi = 3.14159265f;

struct Field {
    const char* what;
    float aspect;  ///< width over height
};

class Flick : public PhysicsScene {
protected:
    /// Walls as the play field builds them around a view of this width.
    void Walls(float width) {
        const float h = kViewHeight / 10, w = width / 10;
        const float top = kViewHeight / 2, right = width / 2;
        const struct {
            float x, y, sx, sy;
        } walls[] = {
            {0, -top - h * 0.5f + 0.1f, width, h},
            {0, top + h * 0.5f - 0.1f, width, h},
            {-right - w * 0.5f + 0.1f, 0, w, kViewHeight},
            {right + w * 0.5f - 0.1f, 0, w, kViewHeight},
        };
        for (const auto& wall : walls) Wall({wall.x, wall.y}, {wall.sx, wall.sy});
    }
};

TEST_F(Flick, AtTheCappedSpeedNothingPassesAWall) {
    const Field fields[] = {
        {"a 9:16 phone", 9.0f / 16}, {"a narrow 9:21 phone", 9.0f / 21}, {"a 3:4 tablet", 0.75f}};
    for (const Field& field : fields) {
        const float width = kViewHeight * field.aspect;
        // The inner faces of the walls.
        const float right = width / 2 - 0.1f, top = kViewHeight / 2 - 0.1f;
        Start([](Scene&) {});
        world().SetContinuousCollision(false);
        Walls(width);
        struct Thrown {
            Rigidbody2D* body;
            float radius;
        };
        std::vector<Thrown> thrown;
        const Vec2 starts[] = {{0, 0},
                               {right - 0.5f, 0},
                               {-right + 0.5f, 0},
                               {0, top - 0.5f},
                               {0, -top + 0.5f},
                               {right - 0.5f, top - 0.5f},
                               {-right + 0.5f, -top + 0.5f}};
        for (float radius : {0.05f, 0.45f}) {
            for (const Vec2& start : starts) {
                for (int degrees = 0; degrees < 360; degrees += 7) {
                    Rigidbody2D& body = Ball("Thrown", {start.x, start.y, 0}, radius);
                    body.object().GetComponent<Collider2D>()->SetCollisionFilter(0x0002, 0x0001);
                    const float a = static_cast<float>(degrees) * kPi / 180;
                    body.SetVelocity({kThrowSpeed * std::cos(a), kThrowSpeed * std::sin(a)});
                    thrown.push_back({&body, radius});
                }
            }
        }
        // One step may carry a body this far into a wall before the wall pushes it back.
        const float reach = kThrowSpeed * static_cast<float>(PhysicsWorld::kFixedStep);
        int outside = 0;
        for (int frame = 0; frame < 300 && outside == 0; ++frame) {
            RunFrames(1);
            for (const Thrown& t : thrown) {
                const Vec3 p = t.body->transform().position();
                outside += std::fabs(p.x) > right + reach || std::fabs(p.y) > top + reach;
            }
        }
        EXPECT_EQ(outside, 0) << field.what;
        for (const Thrown& t : thrown) {
            const Vec3 p = t.body->transform().position();
            EXPECT_LE(std::fabs(p.x), right) << field.what;
            EXPECT_LE(std::fabs(p.y), top) << field.what;
        }
    }
}

}  // namespace
}  // namespace wd
