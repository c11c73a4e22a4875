/*
 * Hooks a callback into the animation phase that runs a scene's AnimatorSystem by the frame's
 * delta time, skipping scenes without one.
 */
#include "engine/anim/InstallAnimation.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace wd {

void InstallAnimation(Engine& engine) {
    engine.AddPhaseHook(Engine::Phase::Animation, [](Scene& scene) {
        if (auto* animators = scene.FindSystem<AnimatorSystem>())
            animators->Run(scene.engine().time().deltaTime());
    });
}

}  // namespace wd
