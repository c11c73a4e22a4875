/*
 * Each Tick takes the object's size if it is still missing, lets one rule per OutType change or
 * test a copy of the position, and writes the copy back only if it differs. Wrapping carries a
 * countdown per axis from frame to frame, clamping depends only on the current position, scale and
 * limits, and the removing types end in LeaveScreen without moving the object. KeptWithin uses the
 * stored size, so a caller that needs it before the first Tick must call TakeSize first.
 */
#include "game/field/ScreenOutside.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/GlobalParam.h"
#include "game/objects/HoldAction.h"

namespace wd::game {

void ScreenOutside::Tick() {
    TakeSize();
    const Vec3 world = transform().position();
    Vec2 p = world.xy();
    // Every creature on the field asks every frame: each rule reads only what it needs.
    switch (type) {
        case OutType::ReverseSide: {
            const Vec2 low = GlobalParam::limits().limit1.xy();
            const Vec2 high = GlobalParam::limits().limit2.xy();
            const Vec2 half = HalfSize();
            const float dt = engine().time().deltaTime();
            Wrap(p.x, low.x, high.x, half.x, reverseTime_.x, dt);
            Wrap(p.y, low.y, high.y, half.y, reverseTime_.y, dt);
            break;
        }
        case OutType::Bound:
        case OutType::Clipping: {
            const Rect kept = KeptWithin();
            // The maximum is taken last: an object too big for the screen keeps to the low edge.
            p.x = std::max(kept.x, std::min(kept.x + kept.width, p.x));
            p.y = std::max(kept.y, std::min(kept.y + kept.height, p.y));
            break;
        }
        case OutType::OutToDestroy:
        case OutType::LeftToDestroy:
        case OutType::RightToDestroy: {
            const Vec2 half = HalfSize();
            if (IsOut(p, GlobalParam::limits().limit1.xy(), GlobalParam::limits().limit2.xy(),
                      half.x, half.y))
                LeaveScreen();
            break;
        }
        default:
            break;
    }
    if (p != world.xy()) transform().SetPosition({p.x, p.y, world.z});
}

void ScreenOutside::TakeSize() {
    // Once the holdable is found, the size stays as first taken. Until then each call looks again
    // and the size stays zero.
    if (holdAction_) return;
    holdAction_ = object().GetComponent<HoldAction>();
    if (!holdAction_) return;
    // Before its Setup the holdable has not looked up its renderer: its body carries it.
    const SpriteRenderer* picture = holdAction_->spriteRenderer.Get();
    if (!picture) {
        const SceneObject& body = holdAction_->bodyObj ? *holdAction_->bodyObj : object();
        picture = body.GetComponent<SpriteRenderer>();
    }
    if (picture) size_ = picture->bounds().size;
}

Vec2 ScreenOutside::HalfSize() const {
    const Vec3 scale = transform().localScale();
    // A mirrored character counts like an unmirrored one.
    return {size_.x * std::fabs(scale.x) * 0.5f, size_.y * std::fabs(scale.y) * 0.5f};
}

Rect ScreenOutside::KeptWithin() const {
    const Vec2 low = GlobalParam::limits().limit1.xy();
    const Vec2 high = GlobalParam::limits().limit2.xy();
    const float margin = type == OutType::Bound ? kBoundMargin : 1.0f;
    const Vec2 half = HalfSize() * margin;
    // With limits -5 and 5 and a half size of 1, Bound gives a low edge of -3.1 and a width of
    // 6.2.
    return {low.x + half.x, low.y + half.y, std::max(0.0f, high.x - low.x - 2 * half.x),
            std::max(0.0f, high.y - low.y - 2 * half.y)};
}

void ScreenOutside::Wrap(float& p, float low, float high, float half, float& reverseTime,
                         float dt) const {
    // The pause keeps an object that hovers at an edge from flipping back and forth. The edge test
    // resumes on the Tick after the countdown runs out.
    if (reverseTime > 0) {
        reverseTime -= dt;
        return;
    }
    if (p < low - half) {
        // The object lands just out of sight, and since the comparisons are strict, this spot does
        // not itself count as outside.
        p = high + half;
        reverseTime = reverseTimeAdd_;
    } else if (p > high + half) {
        p = low - half;
        reverseTime = reverseTimeAdd_;
    }
}

bool ScreenOutside::IsOut(Vec2 p, Vec2 low, Vec2 high, float hx, float hy) const {
    const bool left = p.x < low.x - hx;
    const bool right = p.x > high.x + hx;
    // The one-sided types ignore height, so an object far above the screen stays until it passes
    // its own edge.
    if (type == OutType::LeftToDestroy) return left;
    if (type == OutType::RightToDestroy) return right;
    return left || right || p.y < low.y - hy || p.y > high.y + hy;
}

void ScreenOutside::LeaveScreen() {
    HoldAction* hold = holdAction_.Get();
    if (!hold) {
        scene().Destroy(object());
        return;
    }
    const Animator* animator = hold->anim.Get();
    if (!(animator && animator->GetBool("Hold"))) hold->RemoveStart();
    // Otherwise the next Tick would find the object still outside and call RemoveStart again.
    SetEnabled(false);
}

}  // namespace wd::game
