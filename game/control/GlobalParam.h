#pragma once
// The screen limits: the world coordinates of the visible area, computed from the main camera
// when the play field starts. They are the game's one program-wide state: folders, balloons,
// screen edges and item effects all read them, and they outlive every scene.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wd {
class Camera2D;
class DebugLog;
class Texture;
}  // namespace wd

namespace wd::game {

class GlobalParam : public Component {
public:
    struct ScreenLimits {
        /// World points of the screen's bottom-left and top-right corners.
        Vec3 limit1;
        Vec3 limit2;
        /// Their midpoint.
        Vec3 screenCenter;
        /// The visible area: origin limit1, size limit2 - limit1.
        Rect limitRect;
    };

    /// Keeps this component's object across scene loads (it must be a root object).
    void Setup() override;

    /// The limits last computed; all zero before the first play field.
    static const ScreenLimits& limits() { return limits_; }
    /// Computes the limits from `mainCamera` over its whole screen, writes the log line and
    /// publishes them. Called from the hub's Prepare.
    static const ScreenLimits& CreateScreenLimit(const Camera2D& mainCamera, DebugLog& log);
    /// The largest power of two not above `n`, never less than 64 (defined for n below 2^30).
    static int GetMinimumPower2(int n);

    /// A texture slot shared by the whole program (none at start).
    static std::shared_ptr<Texture> splashTexture;
    /// Empties `splashTexture`.
    static void CreateSplashTexture() { splashTexture.reset(); }

private:
    static ScreenLimits limits_;
};

}  // namespace wd::game
