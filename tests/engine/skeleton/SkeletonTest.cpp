#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SpriteAttachment.h"

namespace wd {
namespace {

using Bone = SkeletonClip::BoneProperty;
using Channel = SkeletonClip::SlotProperty;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

/// A 100 x 50 pixel sprite at 100 px a unit, pivot at its centre: a 1 x 0.5 quad.
/// Sizes are all it needs here: no pixels are drawn.
std::shared_ptr<const Sprite> Card() {
    return std::make_shared<Sprite>(Texture::Blank(100, 50), PixelRect{0, 0, 100, 50},
                                    Vec2{0.5f, 0.5f}, 100.0f);
}

/// An arm: a shoulder at (1, 0) turned 90 degrees, an elbow 2 along it, one card per bone.
class SkeletonFixture : public ::testing::Test {
protected:
    SkeletonFixture() {
        shoulder = data->AddBone({"shoulder", -1, 1, 0, 90});
        elbow = data->AddBone({"elbow", shoulder, 2, 0});
        upper = data->AddSlot({"upper", shoulder, "card"});
        lower = data->AddSlot({"lower", elbow, "card", Color{1, 0, 0, 1}});
        data->AddAttachment(upper, "card", std::make_shared<SpriteAttachment>(Card()));
        data->AddAttachment(lower, "card", std::make_shared<SpriteAttachment>(Card()));
    }

    std::shared_ptr<SkeletonData> data = std::make_shared<SkeletonData>("arm");
    int shoulder = 0, elbow = 0, upper = 0, lower = 0;
};

TEST_F(SkeletonFixture, TimelinesAddToTheSetupPoseAndScaleMultipliesIt) {
    data->AddClip("wave", 2)
        .AddBoneTimeline(shoulder, Bone::Rotation, AnimationCurve::Linear(0, 0, 2, -90))
        .AddBoneTimeline(elbow, Bone::X, AnimationCurve::Linear(0, 0, 2, 2))
        .AddBoneTimeline(shoulder, Bone::ScaleY, AnimationCurve::Linear(0, 1, 2, 3));
    Skeleton skeleton(data);
    AnimationState state(data);
    ASSERT_TRUE(state.SetAnimation("wave", false));
    state.Update(1);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    // Halfway: the shoulder turned to 45 degrees and stretched 2x across its length, the
    // elbow 3 along the shoulder's x.
    EXPECT_FLOAT_EQ(skeleton.bone(shoulder).rotation, 45);
    EXPECT_FLOAT_EQ(skeleton.bone(shoulder).scaleY, 2);
    EXPECT_FLOAT_EQ(skeleton.bone(elbow).x, 3);
    const float c = std::sqrt(0.5f);
    ExpectNear(skeleton.boneWorld()[static_cast<size_t>(elbow)].Apply({0, 0}), {1 + 3 * c, 3 * c});
    // The elbow's own up axis is the shoulder's, stretched 2x.
    ExpectNear(skeleton.boneWorld()[static_cast<size_t>(elbow)].ApplyVector({0, 1}),
               {-2 * c, 2 * c});

    // Past the end a clip that does not loop holds its last pose; a looping one wraps.
    state.Update(5);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.bone(shoulder).rotation, 0);
    state.SetAnimation("wave", true);
    state.Update(2.5f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.bone(shoulder).rotation, 90 - 22.5f);
}

TEST_F(SkeletonFixture, SlotsDrawInSetupOrderUntilAKeyReordersThemAndColoursFollowTheirTimelines) {
    data->AddClip("swap", 2)
        .AddDrawOrderKey(1, {lower, upper})
        .AddSlotTimeline(upper, Channel::Alpha, AnimationCurve::Linear(0, 1, 2, 0));
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation("swap", false);
    std::vector<SkeletonQuad> quads;
    auto colours = [&](float time) {
        state.Update(time - state.time());
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        skeleton.BuildQuads(quads);
        std::vector<Color> c;
        for (const SkeletonQuad& q : quads) c.push_back(q.color);
        return c;
    };
    const Color red{1, 0, 0, 1};
    EXPECT_EQ(colours(0.5f), (std::vector<Color>{{1, 1, 1, 0.75f}, red}));
    EXPECT_EQ(colours(1.5f), (std::vector<Color>{red, {1, 1, 1, 0.25f}}));
    // Back on the setup pose everything returns, order and colour alike.
    skeleton.SetToSetupPose();
    skeleton.BuildQuads(quads);
    EXPECT_EQ(quads[0].color, Color::White());
}

TEST_F(SkeletonFixture, AQueuedClipTakesOverWithTheTimeLeftOver) {
    data->AddClip("first", 1).AddBoneTimeline(shoulder, Bone::X, AnimationCurve::Constant(5));
    data->AddClip("second", 2)
        .AddBoneTimeline(shoulder, Bone::X, AnimationCurve::Linear(0, 0, 2, 2));
    AnimationState state(data);
    EXPECT_FALSE(state.SetAnimation("missing", false));
    state.SetAnimation("first", false);
    state.AddAnimation("second", true);
    state.timeScale = 2;
    state.Update(0.75f);  // 1.5 s of clip time: half a second into "second"
    ASSERT_EQ(state.current()->name(), "second");
    Skeleton skeleton(data);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.bone(shoulder).x, 1.5f);
}

TEST(MeshAttachment, BlendsItsRowsFromTheBottomBoneToTheTopBone) {
    auto data = std::make_shared<SkeletonData>("jelly");
    const int base = data->AddBone({"base", -1, 0, 0});
    const int top = data->AddBone({"top", base, 0, 0.5f});
    const int slot = data->AddSlot({"letters", base, "mesh"});
    data->AddAttachment(
        slot, "mesh",
        std::make_shared<MeshAttachment>(data->SetupWorld(), Card(), base, top, 2, 2));
    Skeleton skeleton(data);
    std::vector<SkeletonQuad> quads;
    skeleton.BuildQuads(quads);
    ASSERT_EQ(quads.size(), 4u);
    ExpectNear(quads[0].position[0], {-0.5f, -0.25f});
    ExpectNear(quads[3].position[2], {0.5f, 0.25f});
    // Moving the top bone drags the top row all the way, the middle row half way, the bottom not.
    skeleton.bone(top).x = 1;
    skeleton.UpdateWorldTransform();
    skeleton.BuildQuads(quads);
    ExpectNear(quads[0].position[0], {-0.5f, -0.25f});
    ExpectNear(quads[0].position[3], {0.0f, 0.0f});
    ExpectNear(quads[2].position[3], {0.5f, 0.25f});
}

TEST(SkeletonAnimation, MeshBoundsCoverEveryAttachmentAndTheTimeScaleSpeedsPlayback) {
    auto data = std::make_shared<SkeletonData>("pair");
    const int root = data->AddBone({"root", -1});
    const int side = data->AddBone({"side", root, 3, 1, 0, 2, 2});
    const int a = data->AddSlot({"a", root, "card"});
    const int b = data->AddSlot({"b", side, "mesh"});
    data->AddAttachment(a, "card", std::make_shared<SpriteAttachment>(Card()));
    data->AddAttachment(
        b, "mesh", std::make_shared<MeshAttachment>(data->SetupWorld(), Card(), side, side, 3, 1));
    data->AddClip("slide", 10).AddBoneTimeline(side, Bone::X, AnimationCurve::Linear(0, 0, 10, 10));

    Engine engine;
    SkeletonAnimation* anim = nullptr;
    engine.scenes().Register("T", [&](Scene& s) {
        anim = &s.CreateObject("Logo").AddComponent<SkeletonAnimation>();
        anim->SetSkeletonData(data);
        anim->state()->SetAnimation("slide", false);
    });
    engine.StartScene("T");
    // From x -0.5 (the card) to 3 + 1 (the mesh, twice the card's size); y -0.25 to 1.5.
    const Rect start = anim->localBounds();
    EXPECT_FLOAT_EQ(start.x, -0.5f);
    EXPECT_FLOAT_EQ(start.width, 4.5f);
    EXPECT_FLOAT_EQ(start.height, 1.75f);

    anim->SetTimeScale(2);
    for (int i = 0; i < 30; ++i) engine.RunFixedFrame();
    // Half a second of frames at speed 2 is one second of clip: the mesh slid 1 to the right.
    EXPECT_NEAR(anim->state()->time(), 1.0f, 1e-4f);
    EXPECT_NEAR(anim->localBounds().width, 5.5f, 1e-4f);
}

}  // namespace
}  // namespace wd
