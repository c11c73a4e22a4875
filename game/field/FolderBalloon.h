#pragma once
// The balloon spawner: the folder of the balloons in flight. It keeps a queue of the
// balloon kinds to come (one batch at a time: normal balloons, a special one, an item balloon
// last), a pool of balloon rows per kind weighted by the catalogue, and the kinds just
// unlocked with keys, each of which fills every seat of the next balloon. Its own animator is
// the timer; FolderBalloonAppear launches the balloon that waits in `nextBalloon`.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/field/FolderControl.h"
#include "game/objects/BalloonAction.h"

namespace wd {
class Animator;
}

namespace wd::game {

class CSVCell;

class FolderBalloon : public FolderControl {
public:
    using BalloonType = BalloonAction::BalloonType;
    using Pool = std::vector<std::shared_ptr<const CSVCell>>;

    /// The folder where the next balloon is built and waits, inactive.
    Ref<FolderControl> nextBalloon;
    /// The balloon templates of each kind; every one also stands in template1Array, at the
    /// position of its row among the catalogue's balloon rows.
    std::vector<TemplateRef> normalArray;
    std::vector<TemplateRef> toraArray;
    std::vector<TemplateRef> bigArray;
    std::vector<TemplateRef> accessoryArray;
    std::vector<TemplateRef> rewardArray;

    /// Builds the weighted pools and refreshes the hub's key counter.
    void Setup() override;
    /// Trims the folder, then holds the timer while the game is paused.
    void Tick() override;
    /// Empties the folder, forgets the queues and the last start position, restarts the timer;
    /// kinds unlocked with keys that no balloon has brought yet are queued again.
    void LoadAndSetObject() override;

    /// Builds the next balloon in `nextBalloon`. When the drawn kind cannot be filled from the
    /// catalogue (no pool, no unlocked passenger), a normal balloon of unlocked cats comes
    /// instead; when not even that can be filled, nothing is built.
    void MakeNextTemplate();
    /// Queues a kind unlocked with keys (its catalogue id) for the next balloon.
    void AddUnlock(const std::string& key);

    /// The weighted pool of a balloon kind; null when the kind has none.
    const Pool* PoolOf(BalloonType kind) const;
    /// The balloon kinds still to come in the current batch, next first.
    const std::deque<BalloonType>& upcoming() const { return nextArray; }
    /// The start position of the last balloon built; -1 for none.
    int lastStartPosition() const { return prePattern; }

    /// The folder kind a balloon kind's passengers come from.
    static FolderType PassengerKind(BalloonType kind);

private:
    /// Queues every kind unlocked with keys that the save has never met.
    void QueueUnlockedNeverMet();
    /// Appends one batch of balloon kinds to the queue.
    void MakeBalloonArray();
    /// Builds one balloon of `balloonType` in `nextBalloon`; `unlockedCell` (may be null) fills
    /// every seat; `selArray` is the kind's pool.
    BalloonAction* GetResultArrayRandom(BalloonType balloonType,
                                        const std::shared_ptr<const CSVCell>& unlockedCell,
                                        const Pool& selArray);
    /// Fills one seat: the passenger's record and the marks it earns the balloon.
    void AddPassenger(BalloonAction& balloon, BalloonType balloonType, Vec3 position,
                      const std::shared_ptr<const CSVCell>& unlockedCell);
    /// Whether the catalogue can fill a balloon of `kind` (the featured kind, when given,
    /// fills the seats itself).
    bool CanFill(BalloonType kind, bool featured) const;
    /// Whether the catalogue has an unlocked row of the kind with a positive weight.
    bool HasUnlocked(FolderType kind) const;
    /// The template array of a balloon kind.
    const std::vector<TemplateRef>& TemplatesOf(BalloonType kind) const;
    /// Builds the pool of one kind from its templates' catalogue rows.
    void BuildPool(BalloonType kind, const std::vector<TemplateRef>& templates);

    std::map<BalloonType, Pool> randomArray;
    std::deque<BalloonType> nextArray;
    std::deque<std::string> unlockedIdArray;
    int prePattern = -1;
    Ref<Animator> animator;
};

}  // namespace wd::game
