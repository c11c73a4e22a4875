#pragma once
// An item: a character whose effect starts the moment it is let go or leaves its balloon.
// Its "Jump" trigger starts the effect states of its animator; it leaves play and its saved
// record at once, so it does not come back at the next launch.
#include "game/objects/CharaAction.h"

namespace wd::game {

class ItemAction : public CharaAction {
public:
    /// The character Setup; a riding item hides its shadow for good.
    void Setup() override;
    /// The throw, then "Jump", out of play, and the saved record deleted; the keys the effect
    /// brings (ItemKeyGet) are counted in the same commit.
    void TouchObjectEnded() override;
    /// Leaves the balloon like any character, then stays out of play.
    void StartMoving() override;
};

}  // namespace wd::game
