#pragma once
// Wires animators into the frame: adds the hook of the engine's animation phase that steps
// every scene's animators (AnimatorSystem) by the frame's game time. Call once at start-up.
namespace wd {

class Engine;

void InstallAnimation(Engine& engine);

}  // namespace wd
