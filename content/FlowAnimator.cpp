#include "content/FlowAnimator.h"

#include <memory>
#include <string>
#include <vector>

#include "game/control/HowToStart.h"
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

const std::vector<std::string> kTriggers = {"Title", "Game", "Reward", "Detail", "Collection",
                                            "Dialog", kStartTrigger, kSettingsTrigger};

/// The residents of the play field, shown behind the title, the how-to dialog and the settings.
const Kinds kResidents = {Kind::Neko, Kind::OtherAnimal, Kind::Accessory, Kind::Item};
/// The whole play field: the residents, the balloons in flight and what is on its way out.
const Kinds kPlayField = {Kind::Balloon, Kind::Neko, Kind::OtherAnimal, Kind::Accessory, Kind::Item,
                          Kind::RemoveTemporary};
const Kinds kCollectionScreen = {Kind::Collection};

void ClearAllOnEntry(AnimatorState& state) {
    for (const std::string& trigger : kTriggers) state.ClearOnEntry(trigger);
}

template <class T>
void AddScreen(AnimatorController& flow, const std::string& name, Kinds folders) {
    ClearAllOnEntry(flow.AddState(name).Behaviour<T>([folders](T& behaviour) { behaviour.activeFolderArray = folders; }));
}

}  // namespace

AnimatorControllerRef MakeFlowController() {
    auto flow = std::make_shared<AnimatorController>("Flow");
    flow->AddInteger("HowTo");
    for (const std::string& trigger : kTriggers) flow->AddTrigger(trigger);

    // The start-up state comes first: it is the default, and takes every folder as its own.
    AddScreen<game::SequenceInit>(*flow, "Init", {});
    AddScreen<game::SequenceTitle>(*flow, "Title", kResidents);
    ClearAllOnEntry(flow->AddState("HowTo").Behaviour<game::HowToStart>());
    AddScreen<game::SequenceDialog>(*flow, "Dialog", kResidents);
    AddScreen<game::SequenceGame>(*flow, "Game", kPlayField);
    // The reward state is entered with the skip set: the play field stays as it is behind the video.
    AddScreen<game::SequenceReward>(*flow, "Reward", {});
    AddScreen<game::SequenceCollection>(*flow, "Collection", kCollectionScreen);
    // Entered with the skip set; left for the list by the background, which hides and shows
    // the collection again.
    AddScreen<game::SequenceCollection>(*flow, "Detail", kCollectionScreen);
    AddScreen<game::SequenceSettings>(*flow, "Settings", kResidents);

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
