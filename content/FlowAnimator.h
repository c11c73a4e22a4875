#pragma once
// The flow animator's graph: the screens of the play scene as states, each with its
// behaviour and the kinds of folder it shows. It sits on the hub's object.
//
//   Init ──"Title"──▶ Title ──"Start", HowTo == 0──▶ HowTo ──"Dialog"──▶ Dialog ──"Game"──▶ Game
//                       └────"Start", HowTo != 0──────────────────────────────────────────▶ Game
//   Game ──"Reward"──▶ Reward ──"Game"──▶ Game
//   Game ──"Collection"──▶ Collection ──"Detail"──▶ Detail ──"Collection"──▶ Collection
//   Game ──"Settings"──▶ Settings
//   Collection, Settings ──"Game" (BackButton)──▶ Game
//   any state ──"Title"──▶ Title  (start-up; the reset dialog opened from Settings fires it on
//   close)
//
// Who fires what: SequenceInit "Title" (and sets "HowTo"), HowToStart "Dialog", the how-to
// and reward dialogs "Game", the hub "Reward" and "Game", the collection cells "Detail", the
// collection background "Collection"; the screens' buttons fire the rest: StartButton
// "Start", CollectionButton "Collection", SettingsButton "Settings", BackButton "Game".
// Each state's clip shows its screen's panels and hides the others'.
// Every state clears every trigger on entry (before its own StateEnter fires any), so a
// trigger left over from an earlier screen can never carry the flow on unasked.
#include "engine/anim/AnimatorController.h"

namespace wd::content {

/// Triggers fired by the screens' buttons.
inline constexpr const char* kStartTrigger = "Start";
inline constexpr const char* kCollectionTrigger = "Collection";
inline constexpr const char* kSettingsTrigger = "Settings";
inline constexpr const char* kBackTrigger = "Game";

/// The screens' panels each state shows (the others it hides), as paths under the hub's
/// object: the title, the play field's corner buttons, the settings and the collection.
inline constexpr const char* kTitleScreenPath = "CanvasUI/SafeArea/TitleScreen";
inline constexpr const char* kFieldButtonsPath = "CanvasUI/SafeArea/FieldButtons";
inline constexpr const char* kSettingsScreenPath = "CanvasUI/SafeArea/SettingsScreen";
inline constexpr const char* kCollectionScreenPath = "CollectionScreen";

/// The flow controller, shared by every flow animator.
AnimatorControllerRef MakeFlowController();

}  // namespace wd::content
