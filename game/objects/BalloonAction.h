#pragma once
// A balloon: drifts a fixed step a frame from one side of the screen to the other, carrying
// its passengers as children. Touched, it stops drifting for good; let go, it is thrown and
// bursts: the passengers are counted in the collection, saved in a slot of their kind (taking
// over the oldest creature's slot in a full folder), set free and thrown, and the balloon
// plays its sounds and its burst animation and goes. A balloon wearing the rewarded-video
// mark waits instead, where it was let go, for the video's outcome. A passenger of a listed
// kind the player has never met gets the "NEW" moment as it is set free.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Template.h"
#include "game/control/ControlSequence.h"
#include "game/objects/HoldAction.h"

namespace wd {
class AudioSource;
class Collider2D;
}  // namespace wd

namespace wd::game {

class CharaAction;
class MySaveData;
class ParamString;

class BalloonAction : public HoldAction,
                      public ControlSequence::RewardBalloon,
                      public AnimationEventReceiver {
public:
    /// The kind of balloon: how many passengers, of which kind, at which size.
    enum class BalloonType { Normal, Tora, Big, Accessory, Item, Max };
    /// The two marks a balloon can wear.
    enum class OptionObjType { CollectionNew, MovieReward, Max };

    /// The clip event at the end of the burst animation.
    static constexpr const char* kBombEndEvent = "BombEnd";
    /// Start positions: three heights on each side.
    static constexpr int kStartPatternCount = 6;

    /// Passengers per BalloonType; the template gives an entry for every kind it serves.
    std::vector<int> carryNumber{0, 0};
    /// Played when the balloon bursts.
    Ref<AudioSource> breakSound;
    /// Drift per frame (not per second); mirrored for a start on the left, zeroed at the touch.
    Vec3 add{-0.02f, 0, 0};
    /// Set when the burst animation has run; the next Tick destroys the balloon.
    bool isBombEnd = false;
    /// Which marks the balloon wears, by OptionObjType; read at Setup.
    std::array<bool, 2> optionFlag{false, false};
    /// A passenger's voice, played after breakSound; chosen by the spawner.
    Ref<AudioSource> catAppearSound;
    /// The record of the balloon's own catalogue row, counted when it bursts.
    std::shared_ptr<ParamString> balloonParam;
    /// Shown over a passenger whose kind is met for the first time (NewKindMoment); none: not
    /// shown.
    TemplateRef newKindMoment;

    bool collectionNewFlag() const {
        return optionFlag[static_cast<int>(OptionObjType::CollectionNew)];
    }
    void SetCollectionNewFlag(bool value) {
        optionFlag[static_cast<int>(OptionObjType::CollectionNew)] = value;
    }
    bool movieRewardFlag() const {
        return optionFlag[static_cast<int>(OptionObjType::MovieReward)];
    }
    void SetMovieRewardFlag(bool value) {
        optionFlag[static_cast<int>(OptionObjType::MovieReward)] = value;
    }
    /// Whether the rewarded-video mark is there (made and not yet removed).
    bool isExistMovieRewardObj() const;
    /// The mark of that type, or null.
    SceneObject* optionObj(OptionObjType type) const {
        return optionObj_[static_cast<size_t>(type)].Get();
    }

    /// The holdable Setup, then the marks of optionFlag.
    void Setup() override;
    /// Records the position, drifts by `add` unless paused (keeping its marks in sight), and
    /// goes once the burst has run.
    void Tick() override;
    /// Held: stops drifting (for good, unless a video it asks for is declined or it is let go
    /// under another screen); "Hold".
    void TouchObjectBegan() override;
    /// Thrown, then bursts, or waits for a rewarded video when it wears that mark.
    void TouchObjectEnded() override;
    /// Let go under another screen: not burst, and it drifts on as before the touch.
    void TouchObjectForgotten() override;
    /// Balloon, marks and passengers play their removal; the balloon's collider goes off.
    void RemoveStart() override;
    /// The rewarded video was watched: the mark goes and the balloon bursts.
    void DoneReward() override;
    /// The video it asked for was declined: it drifts on as it did before the touch, and
    /// asks again when let go again.
    void DriftOn() override;
    /// The burst animation's end.
    void OnAnimationEvent(const std::string& name) override;

    /// Puts the balloon just outside a side edge at one of six start positions, never
    /// `prePattern` (-1: none), and returns the one chosen: 0-2 right edge low, middle,
    /// high (drifting left); 3-5 the same on the left edge (drifting right).
    int SetStartPosition(int prePattern);
    /// Sends one mark away with its hop.
    void RemoveOptionObj(OptionObjType optType);
    /// The passengers' offsets from the balloon's centre for a balloon of `balloonType`.
    std::vector<Vec3> GetNekoPosition(BalloonType balloonType) const;

private:
    /// The drift it had when it was touched.
    Vec3 heldDrift_{};
    /// The characters among the direct children, in child order.
    std::vector<CharaAction*> GetNekoArray() const;
    void CreateOptionObj(OptionObjType type);
    /// Lowers a drifting balloon as far as a mark stands out above the screen.
    void KeepMarksOnScreen();
    /// Lets the passengers out in one commit; plays the sounds; "Bomb".
    void Burst();
    /// Counts, saves, frees and throws every passenger: the store's writes of a burst.
    void LetPassengersOut();
    /// The "NEW" moment over a passenger of a listed kind not met before; before it is counted.
    /// `rank`: how many this burst has shown already. Whether it showed one.
    bool GreetIfNewKind(CharaAction& passenger, const MySaveData& save, int rank);
    /// Gives the passenger a save slot: the one a full folder frees, or the next new one.
    void SavePassenger(CharaAction& passenger);

    std::vector<Ref<Collider2D>> restoreColliArray_;
    float upDownMargin_ = 1.2f;
    bool flipFlag_ = false;
    std::array<Ref<SceneObject>, 2> optionObj_;
};

}  // namespace wd::game
