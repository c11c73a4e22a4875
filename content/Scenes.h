#pragma once
// The game's two scenes: the boot logo, and the play scene that holds everything else.
namespace wd {
class Engine;
}

namespace wd::content {

inline constexpr const char* kBootSceneName = "Boot";
inline constexpr const char* kPlaySceneName = "PlayGround";

/// Registers the builders of both scenes with the engine.
void RegisterScenes(Engine& engine);

}  // namespace wd::content
