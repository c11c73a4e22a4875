#pragma once
// The paint item's state: a splash in the item's pattern, then every cat on the play field
// takes that pattern, one cat after another over the state's first pass, and becomes the
// cat kind the item carries (its reference kind). The save has every cat of the field in
// that kind from the state's start, and each cat that joins during the run as it is painted. An
// item back from the save paints into the first unlocked cat kind of its own pattern; with none,
// the cats stay as they are rather than show a pattern their records would not bring back.
#include "engine/anim/StateBehaviour.h"

namespace wd::game {

class ItemPaintSet : public StateBehaviour {
public:
    /// Starts the round of cats afresh, shows the splash at the item and saves the cats of
    /// the field in the paint's kind.
    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    /// Paints the cats that the progress has reached.
    void StateTick(Animator& animator, const AnimatorStateInfo& state) override;
    /// The same, once more at the progress the state is left at.
    void StateExit(Animator& animator, const AnimatorStateInfo& state) override;

    /// How many children of the Neko folder this run has already dealt with.
    int paintedCount() const { return curIndex; }

private:
    void UpdatePaint(Animator& animator, const AnimatorStateInfo& stateInfo);

    int curIndex = 0;
};

}  // namespace wd::game
