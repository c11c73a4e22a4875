#include "bench/support/MoveRecording.h"

#include "bench/support/PlayField.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace wd::bench {

MoveRecording::MoveRecording(PlayField& field) : state_(std::make_shared<State>()) {
    PhysicsWorld& physics = field.physics();
    for (b2Body* body = physics.world().GetBodyList(); body; body = body->GetNext())
        state_->bodies.emplace_back(reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer));
    state_->afterPhysics.resize(state_->bodies.size());

    // Before the physics phase the positions are what the game's code left them at; the
    // engine teleports every body whose position differs from where its last step left it,
    // and walks those whose creatures asked for a walk.
    field.engine().AddFrameHook(Engine::Phase::Physics, [state = state_] {
        if (!state->recording) return;
        Frame& frame = state->frames.emplace_back();
        constexpr float kStep = static_cast<float>(PhysicsWorld::kFixedStep);
        for (size_t i = 0; i < state->bodies.size(); ++i) {
            const int body = static_cast<int>(i);
            if (Pose now; Read(state->bodies[i], now) && !(now == state->afterPhysics[i]))
                frame.teleports.push_back({body, now.position, now.angle});
            if (const Rigidbody2D* rb = state->bodies[i].Get())
                if (const Vec2 walk = rb->offsetToCome(); walk != Vec2{})
                    frame.walks.push_back({body, {walk.x / kStep, walk.y / kStep}});
        }
    });
    const Scene* scene = &physics.scene();
    // Registered after the engine's physics, so it runs right after the step.
    field.engine().AddPhaseHook(Engine::Phase::Physics, [state = state_, scene](Scene& s) {
        if (&s != scene) return;
        for (size_t i = 0; i < state->bodies.size(); ++i)
            Read(state->bodies[i], state->afterPhysics[i]);
        state->recording = true;
    });
    field.world().Frames(1);
}

bool MoveRecording::Read(const Ref<Rigidbody2D>& body, Pose& pose) {
    const Rigidbody2D* rb = body.Get();
    if (!rb || !rb->body()) return false;
    const Transform& t = rb->transform();
    const Vec3 p = t.position();
    pose = {{p.x, p.y}, t.rotation() * kDeg2Rad};
    return true;
}

}  // namespace wd::bench
