#pragma once
// The base of the flow states' behaviours. Each screen of the play scene is a state of the
// flow animator on the hub's object; its behaviour shows the folders of that screen when the
// state is entered and hides them when it is left. A caller that wants one change of screen
// to leave the play field as it is sets the hub's skipObjectReset first: the next entry then
// shows nothing and clears the flag, and an exit that sees it hides nothing.
#include <vector>

#include "engine/anim/StateBehaviour.h"
#include "game/field/FolderControl.h"

namespace wd::game {

class ControlSequence;

class SequenceBase : public StateBehaviour {
public:
    /// The kinds of folder that belong to this screen, shown on entry and hidden on exit.
    std::vector<FolderControl::FolderType> activeFolderArray;
    /// Whether this screen covers the play field: while it is shown the field is paused.
    bool coversField = false;

    /// Shows this screen's folders, unless a skip was asked for (then only clears the flag).
    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    /// Hides this screen's folders, unless a skip was asked for (the flag stays set).
    void StateExit(Animator& animator, const AnimatorStateInfo& state) override;

    /// Mutes (false) or restores (true) every sound of the play field and the sound service,
    /// while a rewarded video plays. Asking twice for the same thing does nothing.
    void AudioResetFolderObject(Animator& animator, bool flag);

protected:
    /// The hub on the animator's object; null only in a scene set up without one.
    static ControlSequence* HubOf(Animator& animator);
    /// The entry step the overriding states share: tells the hub whether the field is now
    /// covered, then clears a pending skip or shows the folders. Returns the hub for the
    /// state's own step.
    ControlSequence* ShowOnEntry(Animator& animator);

private:
    void ShowOrHideFolderObject(ControlSequence& hub, bool flag);
};

}  // namespace wd::game
