#pragma once
// Keeps a UI panel inside the screen's safe area (clear of notches, rounded corners and
// system bars): whenever the safe area changes, the panel's anchors are moved to it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace wd {
class RectTransform;
}

namespace wd::game {

class SetCanvasBounds : public Component {
public:
    /// The panel's own rect transform, found at Setup.
    Ref<RectTransform> panel;
    /// Set in the scene: when true the vertical anchors stay as the scene put them and only
    /// the sides follow the safe area.
    bool ignoreBottom = false;
    /// The safe area last applied (screen pixels); all zero so the first frame applies it.
    Rect lastSafeArea{};

    void Setup() override;
    /// Applies the screen's safe area when it differs from the last one applied.
    void Tick() override;

private:
    void ApplySafeArea(Rect area);
};

}  // namespace wd::game
