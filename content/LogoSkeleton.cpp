/*
 * Builds the boot logo's skeleton in code: a bone tree, slots with their pictures, and two clips
 * that move them. The steps run in a fixed order, because slots refer to bones by index, the
 * lettering mesh binds to the bones' setup pose, and the clips address both bones and slots.
 * LogoParts carries those indices from step to step and is dropped once the skeleton is done. The
 * intro ends in the pose the idle loop starts from, so one can follow the other without a jump.
 */
#include "content/LogoSkeleton.h"

#include <initializer_list>
#include <utility>

#include "content/GameAssets.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SpriteAttachment.h"

namespace wd::content {
namespace {

using Bone = SkeletonClip::BoneProperty;
using Channel = SkeletonClip::SlotProperty;

constexpr float kIntroSeconds = 2.4f;
constexpr float kIdleSeconds = 2.0f;
/// Where the lettering's top edge sits above its base (the logo picture is 480 px at 128 px a
/// unit).
constexpr float kLetterHeight = 480.0f / 128.0f;

/// A curve through (time, value) points that settles at each one: springy poses.
AnimationCurve Poses(std::initializer_list<std::pair<float, float>> points) {
    AnimationCurve curve;
    for (const auto& [t, v] : points) curve.AddKey(t, v);
    return curve;
}

/// An atlas sprite shared without owning it (the assets outlive every scene).
std::shared_ptr<const Sprite> Borrow(const GameAssets& assets, const char* name) {
    // The empty owner makes this an aliasing pointer without a reference count: dropping it never
    // deletes the sprite, and holding it does not keep the sprite alive.
    return {std::shared_ptr<const Sprite>(), &assets.SpriteNamed(name)};
}

// Indices handed back by AddBone and AddSlot: AddBones fills the first row, AddSlots the second.
// An index read before its step is just the 0 of the initialisation, which does not stand out as
// unset.
struct LogoParts {
    int root, letters, lettersTop, cat, balloon[3], sparkle[2];
    int balloonSlot[3], catSlot, lettersSlot, sparkleSlot[2];
};

/// Balloons hover over the lettering, their strings running down behind it.
constexpr float kBalloonX[3] = {-2.4f, 0.15f, 2.5f};
// Above the lettering's top edge, which rests at -1.9 + 3.75 = 1.85 in the root's space.
constexpr float kBalloonY[3] = {3.7f, 4.4f, 3.5f};
const char* const kBalloonSprite[3] = {"balloon_pink", "balloon_sky", "balloon_lemon"};

// Parents are given by index, so each bone is added after its parent. The cat hangs from
// lettersTop and so rides along when the lettering's top sways; at rest it sits at -1.9 + 3.75 -
// 0.8 = 1.05 above the root.
void AddBones(SkeletonData& data, LogoParts& p) {
    p.root = data.AddBone({"root", -1});
    p.letters = data.AddBone({"letters", p.root, 0, -1.9f});
    p.lettersTop = data.AddBone({"lettersTop", p.letters, 0, kLetterHeight});
    p.cat = data.AddBone({"cat", p.lettersTop, 2.25f, -0.8f, 0, 0.8f, 0.8f});
    for (int i = 0; i < 3; ++i)
        p.balloon[i] = data.AddBone(
            {"balloon" + std::to_string(i), p.root, kBalloonX[i], kBalloonY[i], 0, 0.5f, 0.5f});
    p.sparkle[0] = data.AddBone({"sparkleLeft", p.letters, -3.2f, 3.2f});
    p.sparkle[1] = data.AddBone({"sparkleRight", p.letters, 3.3f, 0.5f});
}

/// Back to front: balloons, the cat (it starts behind the letters), the letters, the stars.
void AddSlots(SkeletonData& data, const GameAssets& assets, const char* lettering, LogoParts& p) {
    for (int i = 0; i < 3; ++i) {
        p.balloonSlot[i] = data.AddSlot({"balloon" + std::to_string(i), p.balloon[i], "balloon"});
        data.AddAttachment(p.balloonSlot[i], "balloon",
                           std::make_shared<SpriteAttachment>(Borrow(assets, kBalloonSprite[i])));
    }
    p.catSlot = data.AddSlot({"cat", p.cat, "cat"});
    data.AddAttachment(p.catSlot, "cat",
                       std::make_shared<SpriteAttachment>(Borrow(assets, "neko_stand_down_0")));
    p.lettersSlot = data.AddSlot({"letters", p.letters, "letters"});
    const Sprite& logo = assets.SpriteNamed(lettering);
    // The lettering stands on its base so that it squashes down onto it.
    auto standing = std::make_shared<const Sprite>(logo.SharedTexture(), logo.Rect(),
                                                   Vec2{0.5f, 0.0f}, logo.PixelsPerUnit());
    // The mesh is bound to two bones, one at the base and one at the top edge, so moving
    // lettersTop alone leans the lettering while its base stays put. SetupWorld is read here, so
    // the bones must be in place by now. Unlike the borrowed sprites, `standing` is a new sprite
    // with shared ownership.
    data.AddAttachment(p.lettersSlot, "letters",
                       std::make_shared<MeshAttachment>(data.SetupWorld(), standing, p.letters,
                                                        p.lettersTop, 8, 4));
    for (int i = 0; i < 2; ++i) {
        p.sparkleSlot[i] =
            data.AddSlot({i == 0 ? "sparkleLeft" : "sparkleRight", p.sparkle[i], "star"});
        data.AddAttachment(p.sparkleSlot[i], "star",
                           std::make_shared<SpriteAttachment>(Borrow(assets, "star_0"), Vec2{},
                                                              0.0f, Vec2{0.4f, 0.4f}));
    }
}

// The full draw order, back to front: that of AddSlots with the cat and the lettering trading
// places. A slot added there needs an entry here as well.
std::vector<int> CatInFront(const LogoParts& p) {
    return {p.balloonSlot[0], p.balloonSlot[1], p.balloonSlot[2], p.lettersSlot,
            p.catSlot,        p.sparkleSlot[0], p.sparkleSlot[1]};
}

// Keys are offsets from the setup pose, so 0 for a move or turn and 1 for a scale mean at rest,
// and every bone channel ends there. The draw order changes at 1.85 s, the top of the cat's hop:
// it rises behind the letters and comes down in front of them.
void AddIntro(SkeletonData& data, const LogoParts& p) {
    SkeletonClip& clip = data.AddClip(kLogoIntroClip, kIntroSeconds);
    // The lettering pops up from its base: stretch, squash, settle.
    clip.AddBoneTimeline(
            p.letters, Bone::ScaleY,
            Poses({{0, 0.05f}, {0.3f, 1.18f}, {0.5f, 0.86f}, {0.7f, 1.05f}, {0.9f, 1}}))
        .AddBoneTimeline(p.letters, Bone::ScaleX,
                         Poses({{0, 1}, {0.3f, 0.9f}, {0.5f, 1.08f}, {0.7f, 0.98f}, {0.9f, 1}}))
        .AddBoneTimeline(
            p.lettersTop, Bone::X,
            Poses({{0.3f, 0}, {0.5f, -0.3f}, {0.75f, 0.22f}, {1.0f, -0.08f}, {1.2f, 0}}));
    // The cat peeks over the top, looks about, hops and lands in front with a squash.
    clip.AddBoneTimeline(p.cat, Bone::Y,
                         Poses({{0.8f, -1.4f}, {1.15f, 0}, {1.6f, 0}, {1.85f, 1.0f}, {2.05f, 0}}))
        .AddBoneTimeline(p.cat, Bone::Rotation,
                         Poses({{1.15f, 0}, {1.3f, 10}, {1.45f, -8}, {1.6f, 0}}))
        .AddBoneTimeline(p.cat, Bone::ScaleY,
                         Poses({{1.55f, 1},
                                {1.65f, 0.8f},
                                {1.8f, 1.15f},
                                {2.05f, 1.1f},
                                {2.12f, 0.78f},
                                {2.3f, 1}}))
        .AddBoneTimeline(p.cat, Bone::ScaleX,
                         Poses({{1.55f, 1},
                                {1.65f, 1.15f},
                                {1.8f, 0.9f},
                                {2.05f, 0.92f},
                                {2.12f, 1.18f},
                                {2.3f, 1}}))
        .AddDrawOrderKey(1.85f, CatInFront(p));
    // Balloons float up from below the screen, one after another, and come to rest.
    for (int i = 0; i < 3; ++i) {
        // Starts at 0, 0.15 and 0.3 s, so the balloons come to rest at 2.1, 2.25 and 2.4 s.
        const float start = 0.15f * static_cast<float>(i);
        clip.AddBoneTimeline(p.balloon[i], Bone::Y,
                             Poses({{start, -9.0f}, {start + 1.7f, 0.15f}, {start + 2.1f, 0}}))
            .AddBoneTimeline(
                p.balloon[i], Bone::Rotation,
                Poses({{start, 12}, {start + 0.8f, -8}, {start + 1.6f, 5}, {start + 2.1f, 0}}))
            .AddSlotTimeline(p.balloonSlot[i], Channel::Alpha,
                             Poses({{start, 0}, {start + 0.4f, 1}}));
    }
    for (int i = 0; i < 2; ++i) {
        // The stars start at 1.0 and 1.3 s and have settled by 1.45 and 1.75 s. One curve drives
        // both scale axes, so a star keeps its proportions while it overshoots to 1.3.
        const float start = 1.0f + 0.3f * static_cast<float>(i);
        const AnimationCurve twinkle =
            Poses({{start, 0}, {start + 0.2f, 1.3f}, {start + 0.45f, 1}});
        clip.AddBoneTimeline(p.sparkle[i], Bone::ScaleX, twinkle)
            .AddBoneTimeline(p.sparkle[i], Bone::ScaleY, twinkle)
            .AddBoneTimeline(p.sparkle[i], Bone::Rotation,
                             Poses({{start, -90}, {start + 0.45f, 0}}));
    }
}

// Every channel starts and ends on the same value, the rest pose, so the loop has no seam. Keep
// the first and last key equal when changing one.
void AddIdle(SkeletonData& data, const LogoParts& p) {
    SkeletonClip& clip = data.AddClip(kLogoIdleClip, kIdleSeconds);
    // Half the loop, 1 s. Lifts and breathing peak here, while sways peak at 0.5 s and swing the
    // other way at 1.5 s, so the two motions do not reach their extremes together.
    const float h = kIdleSeconds / 2;
    // The setup order has the cat behind the lettering, so this clip puts it in front from its
    // first instant.
    clip.AddDrawOrderKey(0, CatInFront(p));
    // The lettering breathes; its top lags a little behind, like jelly.
    clip.AddBoneTimeline(p.letters, Bone::ScaleY, Poses({{0, 1}, {h, 1.04f}, {kIdleSeconds, 1}}))
        .AddBoneTimeline(p.letters, Bone::ScaleX, Poses({{0, 1}, {h, 0.985f}, {kIdleSeconds, 1}}))
        .AddBoneTimeline(p.lettersTop, Bone::X,
                         Poses({{0, 0}, {h * 0.5f, 0.06f}, {h * 1.5f, -0.06f}, {kIdleSeconds, 0}}));
    clip.AddBoneTimeline(p.cat, Bone::Y, Poses({{0, 0}, {h, 0.12f}, {kIdleSeconds, 0}}))
        .AddBoneTimeline(p.cat, Bone::Rotation,
                         Poses({{0, 0}, {h * 0.5f, 6}, {h * 1.5f, -6}, {kIdleSeconds, 0}}));
    for (int i = 0; i < 3; ++i) {
        // The middle balloon sinks by 0.15 while the outer two rise by as much, so the three do
        // not move as a block.
        const float lift = i == 1 ? -0.15f : 0.15f;
        clip.AddBoneTimeline(p.balloon[i], Bone::Y, Poses({{0, 0}, {h, lift}, {kIdleSeconds, 0}}))
            .AddBoneTimeline(p.balloon[i], Bone::Rotation,
                             Poses({{0, 0}, {h * 0.5f, -4}, {h * 1.5f, 4}, {kIdleSeconds, 0}}));
    }
    for (int i = 0; i < 2; ++i) {
        // The stars take turns: the left one dips to 0.6 at 0.25 s, the right one at 1.25 s. The
        // later dip is over at 1.5 s, within the 2 s loop.
        const float at = h * static_cast<float>(i);
        const AnimationCurve twinkle = Poses({{at, 1}, {at + 0.25f, 0.6f}, {at + 0.5f, 1}});
        clip.AddBoneTimeline(p.sparkle[i], Bone::ScaleX, twinkle)
            .AddBoneTimeline(p.sparkle[i], Bone::ScaleY, twinkle);
    }
}

}  // namespace

// The skeleton borrows the balloon, cat and star sprites, so `assets` has to outlive the result.
std::shared_ptr<const SkeletonData> MakeLogoSkeleton(const GameAssets& assets,
                                                     const char* lettering) {
    auto data = std::make_shared<SkeletonData>("WhiskerDriftLogo");
    LogoParts parts{};
    AddBones(*data, parts);
    AddSlots(*data, assets, lettering, parts);
    AddIntro(*data, parts);
    AddIdle(*data, parts);
    return data;
}

}  // namespace wd::content
