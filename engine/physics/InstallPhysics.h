#pragma once
// Hooks the 2D physics into the frame: in the physics phase, each scene that has a
// PhysicsWorld steps it for the frame's game time.

namespace wd {

class Engine;

void InstallPhysics(Engine& engine);

}  // namespace wd
