/*
 * The world is looked up on each call, so one added to a scene later is stepped from then on.
 */
#include "engine/physics/InstallPhysics.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace wd {

void InstallPhysics(Engine& engine) {
    engine.AddPhaseHook(Engine::Phase::Physics, [](Scene& scene) {
        if (PhysicsWorld* world = scene.FindSystem<PhysicsWorld>())
            world->Simulate(scene.engine().time().deltaTime());
    });
}

}  // namespace wd
