#pragma once
// What happens to a play-field object at the edges of the screen. Every frame the object's
// position is compared with the visible area (the screen limits) and, by `type`, wrapped over
// to the opposite edge, kept inside, or removed once it has left the screen. The object's
// half size comes from the sprite of its holdable behaviour, taken once; an object without
// one counts as a point.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/control/GameOrder.h"

namespace wd::game {

class HoldAction;

class ScreenOutside final : public Component {
public:
    enum class OutType {
        /// Wraps over to the opposite edge, horizontally and vertically.
        ReverseSide,
        /// Stays inside with a margin of 1.9 half sizes.
        Bound,
        /// Stays wholly inside.
        Clipping,
        /// Removed once wholly outside on any side.
        OutToDestroy,
        /// Removed once wholly beyond the left edge.
        LeftToDestroy,
        /// Removed once wholly beyond the right edge.
        RightToDestroy,
        Max
    };

    /// The margin of Bound, in half sizes.
    static constexpr float kBoundMargin = 1.9f;

    OutType type = OutType::Clipping;

    /// Its place in the game's order (game/control/GameOrder.h).
    static constexpr int kExecutionOrder = order::Of(order::Step::ScreenEdges);
    int ExecutionOrder() const override { return kExecutionOrder; }

    /// Applies the edge rule of `type` to the object's position.
    void Tick() override;
    /// The area that Bound and Clipping keep the object's position in, in world units (the
    /// screen less the margin; an object too big for the screen gets an empty area at the low
    /// edges). Known from the first Tick or TakeSize; the screen before them.
    Rect KeptWithin() const;
    /// Takes the object's size from its holdable's body picture now, unless it has it already:
    /// the restore grid asks where a creature may stand before the creature's first frame.
    void TakeSize();

private:
    /// Wraps one axis unless it wrapped less than reverseTimeAdd seconds ago.
    void Wrap(float& p, float low, float high, float half, float& reverseTime, float dt) const;
    bool IsOut(Vec2 p, Vec2 low, Vec2 high, float hx, float hy) const;
    /// Half the object's size, mirrored or not.
    Vec2 HalfSize() const;
    /// The object has left the screen: removal, unless a finger holds it; then this stops.
    void LeaveScreen();

    Vec3 size_{};
    Vec3 reverseTime_{};
    float reverseTimeAdd_ = 1.0f;
    Ref<HoldAction> holdAction_;
};

}  // namespace wd::game
