/*
 * Runs the shared entry step first, then opens the how-to dialog through the hub it returns.
 */
#include "game/control/SequenceDialog.h"

#include "game/control/ControlSequence.h"

namespace wd::game {

void SequenceDialog::StateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) {
    if (ControlSequence* hub = ShowOnEntry(animator))
        hub->DispDialog(MessageCell::KeyType::HowToCollection);
}

}  // namespace wd::game
