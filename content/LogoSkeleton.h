#pragma once
// The boot logo as a skeleton: the "Whisker Drift" lettering (in katakana on a Japanese
// device, as the title shows it) as a jelly mesh that pops up
// with a squash and a stretch, a cat that peeks from behind it and hops in front, balloons
// floating up behind it and two twinkling stars. Clips: "intro" (once), then "idle" (loop).
#include <memory>

namespace wd {
class SkeletonData;
}

namespace wd::content {

class GameAssets;

inline constexpr const char* kLogoIntroClip = "intro";
inline constexpr const char* kLogoIdleClip = "idle";

/// The logo with its lettering from the sprite `lettering` ("logo" or "logo_ja").
std::shared_ptr<const SkeletonData> MakeLogoSkeleton(const GameAssets& assets,
                                                     const char* lettering);

}  // namespace wd::content
