#pragma once
// The play field's own screens on the hub's canvas: the title (the logo and StartButton)
// and the play field's corner buttons (CollectionButton, SettingsButton). Each is built
// inactive; the flow animator's states switch them on and off. Beside them, the notice that
// the save is failing, which its own watcher shows.
namespace wd {
class SceneObject;
}
namespace wd::game {
class ControlSequence;
}

namespace wd::content {

class GameAssets;

class FieldScreens {
public:
    /// The screens' object names, as the flow's state clips reach them under the hub.
    static constexpr const char* kTitleScreen = "TitleScreen";
    static constexpr const char* kFieldButtons = "FieldButtons";
    static constexpr const char* kSaveNotice = "SaveNotice";

    /// Builds both screens under `panel` (a safe-area panel of the hub's canvas).
    static void Build(SceneObject& panel, GameAssets& assets, game::ControlSequence& hub);
};

}  // namespace wd::content
