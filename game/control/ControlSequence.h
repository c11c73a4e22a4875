#pragma once
// The hub of the play field. Every component of the play scene reaches the services through
// it: the save store, the catalogue, the message table, the touch input, sounds, particles,
// the reward providers and the balloon tuning. It builds the folder registry (one folder per
// kind), makes characters from creature records, resets and restores the folders, opens
// dialogs and keeps the balloons that wait for a rewarded video.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/control/GameOrder.h"
#include "game/data/MessageCell.h"
#include "game/data/OrderedMap.h"
#include "game/field/FolderControl.h"

namespace wd {
class AnalyticsSink;
class Animator;
class DebugLog;
class PreferenceStore;
struct SystemLanguage;
class SceneObject;
class RectTransform;
class Text;
}  // namespace wd

namespace wd::game {

class CSVData;
class FolderReward;
class MessageData;
class MyBalloonParam;
class MyDebug;
class MyInput;
class MyParticle;
class MySaveData;
class MySound;
class MySoundSettings;
class KeyBadge;
class ParamString;

class ControlSequence : public Component {
public:
    using FolderType = FolderControl::FolderType;

    /// What the hub asks of a balloon that waits for a rewarded video (BalloonAction implements
    /// it).
    class RewardBalloon {
    public:
        virtual ~RewardBalloon() = default;
        /// The video was watched to the end: the balloon bursts and lets its passengers go.
        virtual void DoneReward() = 0;
        /// No video: the balloon goes away with its removal animation.
        virtual void RemoveStart() = 0;
        /// The player declined the video: the balloon drifts on as before it was touched.
        virtual void DriftOn() = 0;
    };

    /// A balloon waiting for its video: the part the hub settles, read as null once the
    /// balloon's component is destroyed.
    class WaitingReward {
    public:
        /// `balloon` is a component that is a RewardBalloon (BalloonAction).
        template <class Balloon>
        explicit WaitingReward(Balloon& balloon)
            : life_(&static_cast<Component&>(balloon)), balloon_(&balloon) {}
        RewardBalloon* Get() const { return life_ ? balloon_ : nullptr; }

    private:
        Ref<Component> life_;
        RewardBalloon* balloon_;
    };

    // Services and scene parts, set in the scene.
    Ref<MyDebug> myDebug;
    Ref<MyBalloonParam> balloonParam;
    Ref<MyInput> input;
    Ref<MyParticle> particle;
    Ref<MySound> sound;
    Ref<MySoundSettings> soundSettings;
    /// The key count on the book button.
    Ref<KeyBadge> keyBadge;
    Ref<MySaveData> saveData;
    Ref<CSVData> csvData;
    Ref<MessageData> messageData;
    /// The containers whose direct children carry the folders.
    std::vector<Ref<SceneObject>> folderArray;
    Ref<FolderReward> folderReward;
    /// The object of the canvas that dialogs are placed on.
    Ref<SceneObject> canvasUI;
    /// Shows the number of keys held.
    Ref<Text> keyCount;
    /// Shows unlocked kinds against all listed kinds.
    Ref<Text> TotalCount;
    /// Screen parts that wandering creatures keep clear of (the corner buttons): they walk
    /// below the lowest of them.
    std::vector<Ref<RectTransform>> creaturesKeepClearOf;

    /// The folder registry, in the order the kinds were first entered.
    OrderedMap<FolderType, Ref<FolderControl>> folderDic;
    /// When set, the next change of screen leaves the folders as they are.
    bool skipObjectReset = false;
    /// Whether the current screen covers the play field (set by the flow states on entry).
    bool fieldCovered = false;
    /// Balloons waiting for a rewarded video, oldest first.
    std::vector<WaitingReward> calledReward;

    /// Its place in the game's order (game/control/GameOrder.h).
    static constexpr int kExecutionOrder = order::Of(order::Step::Hub);
    int ExecutionOrder() const override { return kExecutionOrder; }

    /// Target frame rate 60, then the screen limits.
    void Prepare() override;
    /// Builds the folder registry.
    void Setup() override;
    /// Pauses the touch input while a screen or a dialog covers the play field, and lets it
    /// go when the field is back. Runs before the input reads this frame's touches.
    void Tick() override;

    /// The registered folder of the kind, or nullptr.
    FolderControl* GetFolder(FolderType type) const;
    /// Whether the touch input is paused: play-field objects then stand still.
    bool pause() const;
    /// Whether a message dialog is open on the canvas (one of that message, when given).
    bool DialogOpen(std::optional<MessageCell::KeyType> keyType = std::nullopt) const;
    /// The lowest bottom edge, in world units, of what wandering creatures keep clear of
    /// (creaturesKeepClearOf); +infinity when there is none. Every walking creature asks
    /// each frame: the rectangles are laid out once a frame, not once a creature.
    float CreaturesCeiling() const;
    /// The parking place of objects on their way out.
    FolderControl* removeTemporaryFolder() const { return GetFolder(FolderType::RemoveTemporary); }

    /// Clears the saved creatures of every saving folder, then stores the default cats again.
    void ResetAllFolder();
    /// Empties and restores every folder that takes part in a reset; the balloons that
    /// waited for a video are forgotten with them.
    void LoadAndSetAllFolder();
    /// Makes the character that `ps` describes at world point `p`, under its kind's folder.
    /// Returns nullptr (and logs) when the folder or its template is missing.
    SceneObject* AddAnimal(Vec3 p, std::shared_ptr<ParamString> ps);

    /// Queues a balloon (its BalloonAction) for a rewarded video, once.
    template <class Balloon>
    void AddCalledReward(Balloon& balloon) {
        QueueCalledReward(WaitingReward(balloon));
    }
    /// Asks for the reward screen while balloons wait.
    void CheckCalledReward();
    /// Settles the oldest waiting balloon (burst on success, removal otherwise), counts the
    /// result, and returns to the play field.
    void RemoveCalledReward(bool successFlag);
    /// The player agreed to the video the waiting balloon asks for (the MovieYesNo dialog's
    /// Yes): the reward state starts it.
    void AcceptRewardVideo() { rewardVideoAccepted_ = true; }
    /// Whether the player agreed since the last call, which forgets it.
    bool TakeRewardVideoAccepted();
    /// The player declined it (No): the oldest waiting balloon drifts on, nothing is counted.
    void DeclineCalledReward();

    /// Opens the reset dialog; offered for a button.
    void DispDialogResetWhite() { DispDialog(MessageCell::KeyType::ResetWhite); }
    /// Opens the dialog of `keyType` on the canvas; returns its object, or nullptr when the
    /// message or its dialog template is missing.
    SceneObject* DispDialog(MessageCell::KeyType keyType);

    /// Refreshes the key count and the unlocked/total counter on screen.
    void UpdateKeyNumber();
    /// The key counter's text: "x" and the count, "x99+" from 100 on.
    static std::string KeyCountText(int keyNumber);

    // Program-wide services (registered by the app with the engine).
    PreferenceStore& prefs() const;
    DebugLog& log() const;
    AnalyticsSink& analytics() const;
    const SystemLanguage& language() const;

private:
    void QueueCalledReward(WaitingReward waiting);
    bool rewardVideoAccepted_ = false;
    /// Fires a trigger of the flow animator on this object.
    void FireFlow(const std::string& trigger);

    bool coveredSeen_ = false;
    mutable float ceiling_ = 0;
    mutable long long ceilingFrame_ = -1;
};

}  // namespace wd::game
