#include "content/FlowAnimator.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/TransformSetters.h"
#include "game/control/HowToStart.h"
#include "game/control/SequenceBase.h"
#include "game/control/SequenceCollection.h"
#include "game/control/SequenceDialog.h"
#include "game/control/SequenceGame.h"
#include "game/control/SequenceInit.h"
#include "game/control/SequenceSettings.h"
#include "game/control/SequenceTitle.h"
#include "game/dialogs/SequenceReward.h"

namespace wd::content {

namespace {

using game::FolderControl;
using Kind = FolderControl::FolderType;
using Kinds = std::vector<Kind>;

const std::vector<std::string> kTriggers = {
    "Title", "Game", "Reward", "Detail", "Collection", "Dialog", kStartTrigger, kSettingsTrigger};

/// The residents of the play field, shown behind the title, the how-to dialog and the settings.
const Kinds kResidents = {Kind::Neko, Kind::OtherAnimal, Kind::Accessory, Kind::Item};
/// The whole play field: the residents, the balloons in flight and what is on its way out.
const Kinds kPlayField = {Kind::Balloon,   Kind::Neko, Kind::OtherAnimal,
                          Kind::Accessory, Kind::Item, Kind::RemoveTemporary};
const Kinds kCollectionScreen = {Kind::Collection};

/// The screens' panels under the hub's object that the states switch on and off.
const std::vector<std::string> kScreenPanels = {kTitleScreenPath, kFieldButtonsPath,
                                                kSettingsScreenPath, kCollectionScreenPath};

/// A clip that shows the given panels (none: "") and hides the other screens' panels.
AnimationClipRef ShowPanels(const std::string& stateName, const std::vector<std::string>& shown) {
    auto clip = std::make_shared<AnimationClip>(stateName + "Screens", 0.0f);
    for (const std::string& panel : kScreenPanels) {
        bool on = std::find(shown.begin(), shown.end(), panel) != shown.end();
        clip->AddCurve(panel, SetActiveFlag, AnimationCurve::Constant(on ? 1.0f : 0.0f));
    }
    return clip;
}

void ClearAllOnEntry(AnimatorState& state) {
    for (const std::string& trigger : kTriggers) state.ClearOnEntry(trigger);
}

/// Whether a screen leaves the play field open to touch or covers it (the field then pauses).
enum class Field { Open, Covered };

template <class T>
AnimatorState& AddScreen(AnimatorController& flow, const std::string& name, Kinds folders,
                         Field field, const std::vector<std::string>& panels = {}) {
    AnimatorState& state = flow.AddState(name).Behaviour<T>([folders, field](T& behaviour) {
        behaviour.activeFolderArray = folders;
        behaviour.coversField = field == Field::Covered;
    });
    state.Clip(ShowPanels(name, panels));
    ClearAllOnEntry(state);
    return state;
}

}  // namespace

AnimatorControllerRef MakeFlowController() {
    auto flow = std::make_shared<AnimatorController>("Flow");
    flow->AddInteger("HowTo");
    for (const std::string& trigger : kTriggers) flow->AddTrigger(trigger);

    // The start-up state comes first: it is the default, and takes every folder as its own.
    AddScreen<game::SequenceInit>(*flow, "Init", {}, Field::Open);
    AddScreen<game::SequenceTitle>(*flow, "Title", kResidents, Field::Open, {kTitleScreenPath});
    // The how-to only moves on to the dialog, a frame later; it shows the residents as the
    // title and the dialog do, so that they stay in sight on the frame between.
    AddScreen<game::SequenceBase>(*flow, "HowTo", kResidents, Field::Open)
        .Behaviour<game::HowToStart>();
    AddScreen<game::SequenceDialog>(*flow, "Dialog", kResidents, Field::Covered);
    AddScreen<game::SequenceGame>(*flow, "Game", kPlayField, Field::Open, {kFieldButtonsPath});
    // The reward state is entered with the skip set: the play field stays as it is behind the
    // video, and holds still there.
    AddScreen<game::SequenceReward>(*flow, "Reward", {}, Field::Covered, {kFieldButtonsPath});
    AddScreen<game::SequenceCollection>(*flow, "Collection", kCollectionScreen, Field::Covered,
                                        {kCollectionScreenPath});
    // Entered with the skip set, and left for the list by the background with the skip set
    // again: the list and the effects on it stay as they are under the panel.
    AddScreen<game::SequenceCollection>(*flow, "Detail", kCollectionScreen, Field::Covered,
                                        {kCollectionScreenPath});
    AddScreen<game::SequenceSettings>(*flow, "Settings", kResidents, Field::Covered,
                                      {kSettingsScreenPath});

    flow->AddAnyStateTransition("Title").WhenTrigger("Title");
    flow->AddTransition("Title", "HowTo").WhenTrigger(kStartTrigger).WhenIntEquals("HowTo", 0);
    flow->AddTransition("Title", "Game").WhenTrigger(kStartTrigger).WhenIntNotEquals("HowTo", 0);
    flow->AddTransition("HowTo", "Dialog").WhenTrigger("Dialog");
    flow->AddTransition("Dialog", "Game").WhenTrigger("Game");
    flow->AddTransition("Game", "Reward").WhenTrigger("Reward");
    flow->AddTransition("Reward", "Game").WhenTrigger("Game");
    flow->AddTransition("Game", "Collection").WhenTrigger(kCollectionTrigger);
    flow->AddTransition("Collection", "Detail").WhenTrigger("Detail");
    flow->AddTransition("Detail", "Collection").WhenTrigger("Collection");
    flow->AddTransition("Collection", "Game").WhenTrigger(kBackTrigger);
    flow->AddTransition("Game", "Settings").WhenTrigger(kSettingsTrigger);
    flow->AddTransition("Settings", "Game").WhenTrigger(kBackTrigger);
    return flow;
}

}  // namespace wd::content
