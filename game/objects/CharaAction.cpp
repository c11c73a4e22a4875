/*
 * Moves a character between resting, riding in a balloon and roaming. Prepare takes it out of
 * play, and Setup keeps it so or releases it, depending on the start mode. A passenger stays
 * stopped until the balloon calls StartMoving, and the stop flag keeps Tick from moving it until
 * then.
 */
#include "game/objects/CharaAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/ControlSequence.h"
#include "game/data/MySaveData.h"
#include "game/field/ScreenOutside.h"

namespace wd::game {

void CharaAction::Prepare() { SetCollectionMode(true); }

void CharaAction::Setup() {
    HoldAction::Setup();
    if (Material* own = material()) {
        own->SetTexture("_PatternTex", patternTex);
        own->SetFloat("_Dir", 0);
    }
    // StopMoving has to follow the material setup, as it replaces the _Dir of 0 written above. A
    // start mode other than these two stays as Prepare left it.
    if (startMode == StartMode::InBalloon)
        StopMoving();
    else if (startMode == StartMode::Normal)
        SetCollectionMode(false);
}

void CharaAction::Tick() {
    HoldAction::Tick();
    if (stopFlag_ || Paused()) return;
    UpdateMove();
    ApplyDepth();
    if (shadowRotate) FollowRotation();
}

void CharaAction::ApplyDepth() {
    const Vec3 p = transform().position();
    const float foot = shadowObj ? shadowObj->transform().localPosition().y : 0.0f;
    // Depth follows height: with the foot at -0.5, y = 1 gives z = 10.5 and y = -2 gives 7.5, so a
    // character lower down has the smaller z.
    transform().SetPosition({p.x, p.y, p.y + 10 + foot});
}

void CharaAction::FollowRotation() {
    const float rotation = transform().rotation();
    if (bodyObj) bodyObj->transform().SetRotation(rotation);
    if (shadowDummyObj) shadowDummyObj->transform().SetRotation(0);
    if (shadowObj) shadowObj->transform().SetRotation(rotation);
}

void CharaAction::RemoveStart() {
    HoldAction::RemoveStart();
    // A passenger was never saved: its slot, if any, belongs to someone else.
    if (anim && anim->GetBool("InBalloon")) return;
    if (param && controlSequence && controlSequence->saveData)
        controlSequence->saveData->DeleteNekoData(*param);
}

void CharaAction::TouchObjectBegan() {
    HoldAction::TouchObjectBegan();
    if (anim) anim->SetBool("Hold", true);
}

void CharaAction::TouchObjectEnded() {
    HoldAction::TouchObjectEnded();
    if (anim) anim->SetBool("Hold", false);
}

void CharaAction::TouchObjectForgotten() {
    HoldAction::TouchObjectForgotten();
    if (anim) anim->SetBool("Hold", false);
}

void CharaAction::StartMoving() {
    // BalloonAction settles parentFolder before this call, and may have swapped it for the removal
    // folder.
    if (parentFolder) transform().SetParent(&parentFolder->transform(), true);
    transform().SetLocalScale(orgScale);
    stopFlag_ = false;
    if (rigid) rigid->SetBodyType(Rigidbody2D::BodyType::Dynamic);
    // From here on RemoveStart deletes the character's saved record, which it skips for a
    // passenger.
    if (anim) anim->SetBool("InBalloon", false);
    // The collider is not switched on here: the balloon does that when it goes, for passengers
    // with restoreColliFlag.
    if (auto* edges = object().GetComponent<ScreenOutside>()) edges->SetEnabled(true);
    // The release path throws the passenger, though it was not itself being held.
    TouchObjectEnded();
    if (anim) anim->SetTrigger("Jump");
}

void CharaAction::StopMoving() {
    stopFlag_ = true;
    if (auto* animator = object().GetComponent<Animator>()) animator->SetBool("InBalloon", true);
    if (Material* own = material()) own->SetFloat("_Dir", kRidingDir);
}

// True makes the body kinematic and switches the collider and the screen-edge check off; false
// reverses all three.
void CharaAction::SetCollectionMode(bool flag) {
    if (rigid)
        rigid->SetBodyType(flag ? Rigidbody2D::BodyType::Kinematic
                                : Rigidbody2D::BodyType::Dynamic);
    if (auto* collider = object().GetComponent<Collider2D>()) collider->SetEnabled(!flag);
    if (auto* edges = object().GetComponent<ScreenOutside>()) edges->SetEnabled(!flag);
}

Material* CharaAction::material() const {
    SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return nullptr;
    // A renderer's own material is copied from a shared one or the Renderer's; with neither,
    // callers get null and leave the look alone.
    if (!renderer->sharedMaterial() && !engine().services().Find<Renderer>()) return nullptr;
    return &renderer->material();
}

// Has to come before Setup, which hands patternTex to the material.
void CharaAction::JoinAsCharacter(std::shared_ptr<ParamString> record, ControlSequence& hub,
                                  FolderControl& folder, std::shared_ptr<Texture> pattern) {
    param = std::move(record);
    controlSequence = &hub;
    patternTex = std::move(pattern);
    parentFolder = &folder;
}

}  // namespace wd::game
