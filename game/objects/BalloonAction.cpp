#include "game/objects/BalloonAction.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/GlobalParam.h"
#include "game/data/CSVCell.h"
#include "game/data/CSVData.h"
#include "game/data/MySaveData.h"
#include "game/data/ParamString.h"
#include "game/field/ExtensionSceneObject.h"
#include "game/field/MyBalloonParam.h"
#include "game/field/RemoveAnimation.h"
#include "game/field/ScreenOutside.h"
#include "game/objects/CharaAction.h"
#include "game/objects/NewKindMoment.h"

namespace wd::game {
namespace {

/// The ring the passengers sit on, by their number: radius and height offset as fractions
/// of the body's width and height, and the angle of the first seat.
struct Seating {
    float radius;
    float startAngle;
    float heightOffset;
};

Seating SeatingFor(int n) {
    switch (n) {
        case 1:
            return {0.0f, kPi / 2, 0.0f};
        case 2:
            return {0.2f, 0.0f, 0.0f};
        case 3:
            return {0.25f, kPi / 2, -0.03f};
        case 4:
            return {0.5f, kPi / 2, 0.0f};
        case 5:
            return {0.3f, kPi / 2, -0.03f};
        default:
            return {0.5f, kPi / 2, 0.0f};
    }
}

Vec3 BoundsSize(const SpriteRenderer* renderer) {
    return renderer ? renderer->bounds().size : Vec3{};
}

}  // namespace

bool BalloonAction::isExistMovieRewardObj() const {
    return optionObj(OptionObjType::MovieReward) != nullptr;
}

void BalloonAction::Setup() {
    HoldAction::Setup();
    for (OptionObjType type : {OptionObjType::CollectionNew, OptionObjType::MovieReward})
        if (optionFlag[static_cast<size_t>(type)]) CreateOptionObj(type);
}

void BalloonAction::CreateOptionObj(OptionObjType type) {
    const MyBalloonParam* tuning = controlSequence ? controlSequence->balloonParam.Get() : nullptr;
    const size_t k = static_cast<size_t>(type);
    if (!tuning || k >= tuning->optionObjArray.size() || !tuning->optionObjArray[k]) return;
    const float s = k < tuning->optionObjScale.size() ? tuning->optionObjScale[k] : 1.0f;
    const Vec3 body = BoundsSize(spriteRenderer.Get());
    SceneObject& mark = scene().Instantiate(*tuning->optionObjArray[k], {}, 0, &object());
    mark.transform().SetLocalScale({s, s, s});
    float x = body.x, y = body.y;
    if (const SpriteRenderer* picture = ExtensionSceneObject::GetFirstSpriteRenderer(mark)) {
        const Vec3 size = BoundsSize(picture);
        x = 1.2f * size.x;
        y = body.y - size.y * mark.transform().localScale().y;
    }
    // Towards the side the balloon drifts to, and upwards.
    mark.transform().SetLocalPosition({flipFlag_ ? x * 0.5f : -x * 0.5f, y * 0.5f, body.z * 0.5f});
    if (auto* hop = mark.GetComponent<RemoveAnimation>()) hop->controlSequence = controlSequence;
    optionObj_[k] = &mark;
}

void BalloonAction::KeepMarksOnScreen() {
    // The balloon drifts level, so a mark above the top edge would never be seen: the balloon
    // flies that much lower, carrying its marks and passengers alike. Checked every frame, as
    // a mark's own animation may swell it.
    for (const Ref<SceneObject>& mark : optionObj_) {
        const SpriteRenderer* picture =
            mark ? ExtensionSceneObject::GetFirstSpriteRenderer(*mark) : nullptr;
        if (!picture) continue;
        const float over = picture->bounds().max().y - GlobalParam::limits().limit2.y;
        if (over > 0) transform().Translate({0, -over, 0});
    }
}

void BalloonAction::Tick() {
    HoldAction::Tick();
    if (Paused()) return;
    transform().Translate(add);
    if (add.x != 0) KeepMarksOnScreen();
    if (!isBombEnd) return;
    scene().Destroy(object());
    for (const Ref<Collider2D>& collider : restoreColliArray_)
        if (collider) collider->SetEnabled(true);
}

int BalloonAction::SetStartPosition(int prePattern) {
    Random& random = engine().random();
    int a = random.Range(0, prePattern == -1 ? kStartPatternCount : kStartPatternCount - 1);
    if (a == prePattern) ++a;
    flipFlag_ = a > 2;
    const auto* circle = object().GetComponent<CircleCollider2D>();
    const float r = circle ? circle->radius() : 0.0f;
    const Vec3 scale = transform().localScale();
    const GlobalParam::ScreenLimits& limits = GlobalParam::limits();
    float x = limits.limit2.x + r * scale.x;
    if (flipFlag_) {
        add.x = -add.x;
        x = limits.limit1.x - r * scale.x;
        if (auto* edges = object().GetComponent<ScreenOutside>())
            edges->type = ScreenOutside::OutType::RightToDestroy;
    }
    float y = (limits.limit1.y + limits.limit2.y) / 2;
    if (a % 3 == 0) y = limits.limit1.y + r * upDownMargin_ * scale.y;
    if (a % 3 == 2) y = limits.limit2.y - r * upDownMargin_ * scale.y;
    transform().SetPosition({x, y, 0});
    return a;
}

void BalloonAction::TouchObjectBegan() {
    HoldAction::TouchObjectBegan();
    if (add.x != 0 || add.y != 0) heldDrift_ = add;
    add = {};
    if (anim) anim->SetBool("Hold", true);
}

void BalloonAction::TouchObjectEnded() {
    HoldAction::TouchObjectEnded();
    if (!anim || anim->GetBool("Bomb")) return;
    if (isExistMovieRewardObj()) {
        if (controlSequence) controlSequence->AddCalledReward(*this);
        if (rigid) rigid->SetVelocity({0, 0});
        return;
    }
    Burst();
}

void BalloonAction::TouchObjectForgotten() {
    HoldAction::TouchObjectForgotten();
    DriftOn();
}

void BalloonAction::Burst() {
    // The burst's counts and records are one commit: one wait for the disk in the frame of
    // the burst instead of one a write, and a crash keeps the whole burst or none of it.
    if (controlSequence)
        controlSequence->prefs().WriteTogether([this] { LetPassengersOut(); });
    else
        LetPassengersOut();
    if (breakSound) breakSound->Play();
    // The voices are shared by every balloon: one that bursts while another's purr still
    // sounds lets that purr end.
    if (catAppearSound) catAppearSound->PlayOneShot();
    RemoveOptionObj(OptionObjType::CollectionNew);
    anim->SetBool("Bomb", true);
}

void BalloonAction::LetPassengersOut() {
    MySaveData* save = controlSequence ? controlSequence->saveData.Get() : nullptr;
    if (save && balloonParam) save->AddCollectionCount(*balloonParam);
    int greeted = 0;
    for (CharaAction* passenger : GetNekoArray()) {
        if (save && passenger->param) {
            greeted += GreetIfNewKind(*passenger, *save, greeted);
            save->AddCollectionCount(*passenger->param);
        }
        SavePassenger(*passenger);
        passenger->StartMoving();
        if (!passenger->restoreColliFlag) continue;
        if (auto* collider = passenger->object().GetComponent<Collider2D>())
            restoreColliArray_.emplace_back(collider);
    }
}

bool BalloonAction::GreetIfNewKind(CharaAction& passenger, const MySaveData& save, int rank) {
    const ParamString& record = *passenger.param;
    // Kinds outside the collection are never "new" to it, nor those the player started with;
    // two of one new kind in one balloon greet once, as the first one's count is already stored.
    if (!newKindMoment || !controlSequence || !record.csvCell || !record.csvCell->isCollection())
        return false;
    if (controlSequence->csvData && controlSequence->csvData->isStartingKind(*record.csvCell))
        return false;
    if (save.GetCollectionCount(record) != 0) return false;
    NewKindMoment::Show(*newKindMoment, passenger.object(), *controlSequence, rank);
    return true;
}

void BalloonAction::SavePassenger(CharaAction& passenger) {
    FolderControl* folder = passenger.parentFolder.Get();
    if (!folder || !controlSequence) return;
    if (!folder->enablePutObj()) {
        // A folder that takes no creatures from balloons: the passenger only passes through.
        passenger.parentFolder = controlSequence->removeTemporaryFolder();
        return;
    }
    if (!controlSequence->saveData || !passenger.param) return;
    folder->AdmitRecord(*passenger.param);
}

void BalloonAction::RemoveStart() {
    HoldAction::RemoveStart();
    for (const Ref<SceneObject>& mark : optionObj_)
        if (mark)
            if (auto* markAnimator = mark->GetComponent<Animator>())
                markAnimator->SetTrigger("Remove");
    for (CharaAction* passenger : GetNekoArray()) {
        if (passenger->anim) passenger->anim->SetEnabled(true);
        passenger->RemoveStart();
    }
    if (auto* collider = object().GetComponent<Collider2D>()) collider->SetEnabled(false);
}

void BalloonAction::DoneReward() {
    if (isExistMovieRewardObj()) {
        if (anim) anim->SetBool("Hold", false);
        RemoveOptionObj(OptionObjType::MovieReward);
    }
    TouchObjectEnded();
}

void BalloonAction::DriftOn() {
    if (anim) anim->SetBool("Hold", false);
    if (rigid) rigid->SetVelocity({0, 0});
    add = heldDrift_;
    // Held past the screen's edge, it found itself out with "Hold" set and stopped looking:
    // it looks again, so that it is taken away once it has drifted off.
    if (auto* edges = object().GetComponent<ScreenOutside>()) edges->SetEnabled(true);
}

void BalloonAction::OnAnimationEvent(const std::string& name) {
    if (name == kBombEndEvent) isBombEnd = true;
}

void BalloonAction::RemoveOptionObj(OptionObjType optType) {
    const size_t k = static_cast<size_t>(optType);
    if (k >= optionObj_.size() || !optionObj_[k]) return;
    if (auto* hop = optionObj_[k]->GetComponent<RemoveAnimation>()) hop->RemoveWithAnimation();
    optionObj_[k].Reset();
}

std::vector<Vec3> BalloonAction::GetNekoPosition(BalloonType balloonType) const {
    const size_t kind = static_cast<size_t>(balloonType);
    const int n = kind < carryNumber.size() ? carryNumber[kind] : 0;
    std::vector<Vec3> seats;
    if (n <= 0) return seats;
    const SceneObject& body = bodyObj ? *bodyObj : object();
    const Vec3 size = BoundsSize(body.GetComponent<SpriteRenderer>());
    const Seating seating = SeatingFor(n);
    const float r = seating.radius * size.x;
    const float yo = seating.heightOffset * size.y;
    for (int i = 0; i < n; ++i) {
        const float angle =
            seating.startAngle + 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        seats.emplace_back(r * std::cos(angle), yo + r * std::sin(angle), 0.0f);
    }
    return seats;
}

std::vector<CharaAction*> BalloonAction::GetNekoArray() const {
    std::vector<CharaAction*> passengers;
    for (Transform* child : transform().children())
        if (auto* chara = child->object().GetComponent<CharaAction>()) passengers.push_back(chara);
    return passengers;
}

}  // namespace wd::game
