#pragma once
// The game's two scenes: the boot logo, and the play scene that holds everything else; the
// drawing layers they use and the fonts of their texts.
namespace wd {
class Engine;
class Renderer;
}  // namespace wd

namespace wd::content {

inline constexpr const char* kBootSceneName = "Boot";
inline constexpr const char* kPlaySceneName = "PlayGround";

/// The font names the content's texts use.
inline constexpr const char* kFontRegular = "mplus";
inline constexpr const char* kFontBold = "mplus-bold";

/// Registers the builders of both scenes and the game's sorting layers with the engine.
void RegisterScenes(Engine& engine);
/// Loads the game's fonts into the renderer (a start-up error names a missing file).
void LoadFonts(Engine& engine, Renderer& renderer);

}  // namespace wd::content
