#include "game/objects/NekoAction.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/ControlSequence.h"
#include "game/control/GlobalParam.h"
#include "game/data/ParamString.h"
#include "game/field/ScreenOutside.h"
#include "game/input/MyInput.h"

namespace wd::game {
namespace {
constexpr int kStand = -1;
constexpr int kNoHeading = -1;
constexpr float kMoveTimerMin = 0.2f, kMoveTimerMax = 1.0f;
constexpr int kWanderTurn = 10;
/// How far inside the edges creatures turn back, as a share of their picture's width.
constexpr float kTurnBackMarginOfFrame = 0.25f;
constexpr float kThrowHeadingSpeed = 1.0f;
}  // namespace

int NekoAction::HeadingOf(float y, float x) {
    return static_cast<int>((std::atan2(y, x) + 2 * kPi) / kPi * 180.0f);
}

int NekoAction::SectorOf(int degrees) { return ((degrees + 22) / 45 + 8) % 8; }

void NekoAction::Tick() {
    CharaAction::Tick();
    Vec3 scale = orgScale;
    if (dir_ == 0 || dir_ == 1 || dir_ == 7) scale.x = -scale.x;
    transform().SetLocalScale(scale);
    // Where the walk will have taken it: anything further next frame was a push or a drag.
    targetPosition_ = transform().position();
    if (rigid) targetPosition_ += Vec3(rigid->offsetToCome(), 0);
    if (startMode == StartMode::Collection && anim) anim->SetInteger("MoveDir", kCollectionDir);
}

void NekoAction::UpdateMove() {
    if (startMode == StartMode::Collection) return;
    const float dt = engine().time().deltaTime();
    moveTimer_ -= dt;
    const Vec3 p = tickPosition();  // nothing moves a creature between its tick's start and here
    if (moveTimer_ < 0) {
        moveTimer_ = engine().random().Range(kMoveTimerMin, kMoveTimerMax);
        const int d = ChooseHeading(p);
        if (d == kStand) {
            add_ = {};
            dir_ = kStand;
        } else {
            add_ = {std::cos(d * kDeg2Rad), std::sin(d * kDeg2Rad), 0};
            dir_ = SectorOf(d);
        }
        if (anim) anim->SetInteger("MoveDir", dir_);
        add_ = add_ * (moveSpeed * (param ? param->speed : 1.0f));
    }
    const Vec3 walk = add_ * dt;
    if (rigid)
        rigid->MoveBy(walk.xy());
    else
        transform().SetPosition(p + walk);
}

int NekoAction::ChooseHeading(Vec3 p) {
    Vec3 finger;
    if (comeClose && !nowJumping && NearestFinger(p, finger) && !(finger == p)) {
        // Pushed or dragged since the last frame, or already close: stay put.
        if ((p - targetPosition_).Length() > targetLength_ ||
            Vec2::Distance(p.xy(), finger.xy()) < stopRadius_)
            return kStand;
        return HeadingOf(finger.y - p.y, finger.x - p.x);
    }
    if (comeClose && !nowJumping && controlSequence)
        if (FolderControl* animals =
                controlSequence->GetFolder(FolderControl::FolderType::OtherAnimal))
            if (Transform* other = animals->GetNearestObject(p, toraRadius_)) {
                const Vec3 o = other->position();
                const int away = (o.x != p.x || o.y != p.y) ? HeadingOf(p.y - o.y, p.x - o.x) : 0;
                preDir_ = AwayAlongTheEdges(away, p);
                return preDir_;
            }
    Random& random = engine().random();
    if (preDir_ == kNoHeading) preDir_ = random.Range(0, 360);
    const int turn = random.Range(-kWanderTurn, kWanderTurn + 1);
    preDir_ = TurnedBackIntoArea((preDir_ + turn + 360) % 360, p);
    return preDir_;
}

bool NekoAction::NearestFinger(Vec3 p, Vec3& finger) const {
    const MyInput* input = controlSequence ? controlSequence->input.Get() : nullptr;
    if (!input) return false;
    bool found = false;
    float best = 0;
    for (const auto& [fingerId, point] : input->touchPointDic) {
        const float distance = Vec2::Distance(point.xy(), p.xy());
        if (found && !(distance < best)) continue;
        finger = point;
        best = distance;
        found = true;
    }
    return found;
}

int NekoAction::TurnedBackIntoArea(int heading, Vec3 p) const {
    const Rect area = WalkArea();
    if (!(area.width > 0 && area.height > 0)) return heading;
    const float c = std::cos(heading * kDeg2Rad);
    const float s = std::sin(heading * kDeg2Rad);
    // Beyond an edge and still heading out: bounce off it, as a ball off a wall.
    if ((p.x < area.x && c < 0) || (p.x > area.x + area.width && c > 0)) heading = 180 - heading;
    if ((p.y < area.y && s < 0) || (p.y > area.y + area.height && s > 0)) heading = -heading;
    return (heading % 360 + 360) % 360;
}

int NekoAction::AwayAlongTheEdges(int heading, Vec3 p) const {
    const Rect area = WalkArea();
    if (!(area.width > 0 && area.height > 0)) return heading;
    const float c = std::cos(heading * kDeg2Rad);
    const float s = std::sin(heading * kDeg2Rad);
    // Straight away would press it into the edge it stands at: it slips along that edge
    // instead, so that cats shy of the animals do not heap up against the walls.
    const bool outX = (p.x < area.x && c < 0) || (p.x > area.x + area.width && c > 0);
    const bool outY = (p.y < area.y && s < 0) || (p.y > area.y + area.height && s > 0);
    if (!outX && !outY) return heading;
    // Cornered: it turns back out of the corner, as a wandering creature off an edge.
    if (outX && outY) return TurnedBackIntoArea(heading, p);
    if (outX) return s > 0 ? 90 : 270;
    return c > 0 ? 0 : 180;
}

Rect NekoAction::WalkArea() const {
    const ScreenOutside* edges = object().GetComponent<ScreenOutside>();
    const Rect kept = edges ? edges->KeptWithin() : GlobalParam::limits().limitRect;
    const Vec3 frame = spriteRenderer ? spriteRenderer->bounds().size : Vec3(1, 1, 0);
    // Turning a little before the edge keeps the creature from pressing into it.
    const float margin = frame.x * kTurnBackMarginOfFrame;
    float top = kept.y + kept.height - margin;
    // The whole body, which stands above the feet, stays below what the creatures keep clear of.
    if (controlSequence) top = std::min(top, controlSequence->CreaturesCeiling() - frame.y);
    const float bottom = kept.y + margin;
    return {kept.x + margin, bottom, std::max(0.0f, kept.width - 2 * margin),
            std::max(0.0f, top - bottom)};
}

void NekoAction::TouchObjectEnded() {
    CharaAction::TouchObjectEnded();
    nowJumping = true;
    if (!rigid) return;
    const Vec2 v = rigid->velocity();
    if (v.Length() > kThrowHeadingSpeed) preDir_ = HeadingOf(v.y, v.x);
}

void NekoAction::OnAnimationEvent(const std::string& name) {
    if (name == kJumpEndEvent) nowJumping = false;
}

}  // namespace wd::game
