#pragma once
// The game's frame: what the game runs in each phase of the engine's frame
// (engine/core/Engine.h), and the one order of its components in the setup and tick phases.
//
//   1. Input       platform events become the input state; nothing of the game runs yet
//   2. Physics     UI touch routing first (UiInput::Update, InstallUi's frame hook), then the
//                  fixed steps: buttons, the scroll view and dialogs see a touch before any Tick
//   3. Setup       pending Setups, in the order of kSetupAndTick below
//   4. Tick        Ticks, in the same order
//   5. Routines    the game's waits (logo, dialogs, effects) resume
//   6. Animation   animators, and with them game logic in state behaviours: the flow's Game
//                  state checks the balloons waiting for a video (SequenceGame::StateTick ->
//                  ControlSequence::CheckCalledReward), the spawn timer's launching state
//                  launches the next balloon (FolderBalloonAppear::StateEnter), the reward and
//                  item states run their effects; so a balloon launched or a reward asked in a
//                  frame is ticked from the next one
//   7. Destruction objects due go; a scene load may take over
//   8. Render      the frame is drawn
//
// A component not listed keeps the engine's default order, 0 (between the save store and
// the touch input), and ties among those are broken by creation.
#include <array>
#include <cstddef>

namespace wd::game::order {

/// The components with a place of their own in the setup and tick phases, earliest first.
enum class Step {
    Hub,
    Catalogue,
    Messages,
    MessageDialog,
    SaveStore,
    TouchInput,
    Holdables,
    Folders,
    ScreenEdges,
    AmbientSound,
    ScreenFit,
    SaveFailureNotice,
    Max
};

struct Place {
    Step step;
    int order;
    /// The component that takes this place.
    const char* component;
};

inline constexpr std::array<Place, static_cast<std::size_t>(Step::Max)> kSetupAndTick{{
    // Every other component finds the services through the hub.
    {Step::Hub, -1000, "ControlSequence"},
    // The catalogue before every reader of it, the message table before any localised label.
    {Step::Catalogue, -900, "CSVData"},
    {Step::Messages, -890, "MessageData"},
    // Before the labels it lists, which read the table it hands them.
    {Step::MessageDialog, -850, "MessageDialog"},
    // After the hub's registry and the catalogue.
    {Step::SaveStore, -800, "MySaveData"},
    // Moves held objects before the holdables record their positions.
    {Step::TouchInput, 50, "MyInput"},
    // Record positions, cats walk, balloons drift; then the folders trim (and set up after
    // the catalogue, which the spawner reads), then the screen edges act.
    {Step::Holdables, 100, "HoldAction"},
    {Step::Folders, 200, "FolderControl"},
    {Step::ScreenEdges, 300, "ScreenOutside"},
    // The ambient-sound timer.
    {Step::AmbientSound, 400, "MySound"},
    // After every other Tick, the safe-area panels' included, so that its rects see where
    // those panels moved this frame.
    {Step::ScreenFit, 500, "ScreenFit"},
    // After everything that saves during a frame.
    {Step::SaveFailureNotice, 900, "SaveFailureNotice"},
}};

constexpr bool InStepOrderWithoutTies() {
    for (std::size_t i = 0; i < kSetupAndTick.size(); ++i) {
        if (static_cast<std::size_t>(kSetupAndTick[i].step) != i) return false;
        if (i > 0 && kSetupAndTick[i - 1].order >= kSetupAndTick[i].order) return false;
    }
    return true;
}
static_assert(InStepOrderWithoutTies(),
              "one row per step, in step order, each order above the last");

/// The execution order of the component at `step`.
constexpr int Of(Step step) { return kSetupAndTick[static_cast<std::size_t>(step)].order; }

}  // namespace wd::game::order
