#pragma once
// What every character shares (cats, other animals, accessories, items): the paint pattern
// on its own material, a depth that follows its height on the screen, a shadow, riding in a
// balloon and leaving it, a display mode for the collection screen, and the deletion of its
// saved record when it is removed.
#include <memory>

#include "game/objects/HoldAction.h"

namespace wd {
class Material;
class Texture;
}  // namespace wd

namespace wd::game {

class CSVCell;
class FolderControl;
class ParamString;

class CharaAction : public HoldAction, public FolderControl::Character {
public:
    /// Where the character starts: on the play field, riding a balloon, or as a display piece.
    enum class StartMode { Normal, InBalloon, Collection, Max };

    /// "_Dir" of a character riding a balloon: the pattern turned upside down with it.
    static constexpr float kRidingDir = 3.1415927f;

    /// The balloon gives this character its collider back at the end of the burst.
    bool restoreColliFlag = true;
    /// The body and the shadow follow the object's rotation; the shadow carrier stays upright.
    bool shadowRotate = false;
    Ref<SceneObject> shadowDummyObj;
    /// The shadow: its local height adds to the depth; items hide it while riding.
    Ref<SceneObject> shadowObj;
    /// Set by the creator before Setup.
    StartMode startMode = StartMode::Normal;
    /// The creature record, shared with the save store.
    std::shared_ptr<ParamString> param;
    /// The paint pattern ("_PatternTex"); null for none.
    std::shared_ptr<Texture> patternTex;
    /// The folder the character belongs to on the play field.
    Ref<FolderControl> parentFolder;
    /// Set for a character that came back from the save.
    bool loadedObjFlag = false;
    /// For an item of an item balloon: the cat kind whose pattern it carries.
    std::shared_ptr<const CSVCell> refNekoCell;

    /// Out of play until Setup says otherwise.
    void Prepare() override;
    /// The holdable Setup, the pattern on the material, then by startMode: riding, in play,
    /// or left as a display piece.
    void Setup() override;
    /// The holdable Tick; then, unless riding or paused, the walk and the depth rule.
    void Tick() override;
    /// The holdable removal; the saved record goes too unless the character was riding.
    void RemoveStart() override;
    /// The holdable pick-up and release; the animator's "Hold" shows the held pose meanwhile.
    void TouchObjectBegan() override;
    void TouchObjectEnded() override;
    void TouchObjectForgotten() override;

    /// The character's own movement, called from Tick; nothing here.
    virtual void UpdateMove() {}
    /// Leaves the balloon for parentFolder and is thrown with the balloon's last movement.
    virtual void StartMoving();

    /// true: out of play (body kinematic, collider and screen edges off); false: back in play.
    void SetCollectionMode(bool flag);
    /// The sprite renderer's own material instance (the pattern lives there), or null when
    /// there is no renderer or no material can exist (no renderer service and none authored).
    Material* material() const;

    // What the folders and the hub ask of a character.
    ParamString* characterRecord() override { return param.get(); }
    void JoinAsCharacter(std::shared_ptr<ParamString> record, ControlSequence& hub,
                         FolderControl& folder, std::shared_ptr<Texture> pattern) override;
    void MarkLoaded() override { loadedObjFlag = true; }

    /// True while riding a balloon.
    bool stopped() const { return stopFlag_; }

private:
    /// Boards the balloon: stopped, "InBalloon", the pattern turned with the ride.
    void StopMoving();
    /// z = y + 10 + the shadow's local height.
    void ApplyDepth();
    void FollowRotation();

    bool stopFlag_ = false;
};

}  // namespace wd::game
