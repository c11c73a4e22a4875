#pragma once
// The settings screen: a panel on the hub's UI canvas with its title and a row for each
// setting: MusicButton and EffectsButton turn the music and the sound effects on and off
// (their labels say which), CreditsButton opens the credits and licences (CreditsPanel,
// closed by CreditsCloseButton), ResetButton opens the one reset dialog
// (ControlSequence::DispDialogResetWhite), whose answer returns to the title; BackButton goes
// back to the play field. Built inactive: the flow shows it with the settings screen.
#include "engine/core/Ref.h"

namespace wd {
class SceneObject;
}

namespace wd::game {
class ControlSequence;
}

namespace wd::content {

class GameAssets;

class SettingsScreen {
public:
    /// Builds the panel, named "SettingsScreen", under `canvas` and returns it.
    static SceneObject& Build(SceneObject& canvas, GameAssets& assets, game::ControlSequence& hub);
};

}  // namespace wd::content
