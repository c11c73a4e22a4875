// Sprite renderers in a real scene: the drawing order read back from pixels, the renderer's
// own material, its world bounds, and following an object kept across a scene load.
#include <cmath>
#include <string>

#include "SceneRenderFixture.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteAnimationBinding.h"

namespace wd {
namespace {

using SpriteRendererTest = test::SceneRenderFixture;

// The three sorting values one sprite is given in a case, strongest first.
struct Placement {
    const char* layer;
    int order;
    float z;
};

// Two sprites of the same size lie on the same spot, so the centre pixel shows whichever was drawn
// last.
TEST_F(SpriteRendererTest, LayerThenOrderThenNearerZDecidesWhatShows) {
    struct Case {
        const char* what;
        Placement red, green;
        bool redInFront;
    };
    // The weaker values often point the other way: in the first case red has order -5 against 50
    // and the farther z, and still shows because of its layer.
    const Case cases[] = {
        {"higher layer wins over order", {"Front", -5, 5}, {"Default", 50, -5}, true},
        {"lower layer loses", {"Background", 9, -9}, {"Default", 0, 0}, false},
        {"same layer: higher order wins", {"Default", 2, 5}, {"Default", 1, -5}, true},
        {"same layer and order: nearer z wins", {"Default", 0, 3}, {"Default", 0, -1}, false},
        {"same everything: later shown wins", {"Default", 0, 0}, {"Default", 0, 0}, false},
    };
    for (const Case& c : cases) {
        Scene& s = Start();
        const Placement* placements[2] = {&c.red, &c.green};
        const std::uint8_t* colours[2] = {test::kRed, test::kGreen};
        // Red is added first and green second, which is why green is expected on top when all
        // three values are equal.
        for (int i = 0; i < 2; ++i) {
            SpriteRenderer& r = AddSprite(s, "S", Square(colours[i], 4), {0, 0, placements[i]->z});
            r.SetSortingLayerName(placements[i]->layer);
            r.SetSortingOrder(placements[i]->order);
        }
        RenderTexture target(64, 64);
        renderer->RenderToTexture(engine, target);
        const test::Readback px(target);
        EXPECT_TRUE(px.Is(32, 32, c.redInFront ? test::kRed : test::kGreen)) << c.what;
        EXPECT_EQ(px.At(2, 2)[3], 0) << c.what << ": outside the sprites stays clear";
    }
}

TEST_F(SpriteRendererTest, HiddenDisabledAndDestroyedRenderersDrawNothing) {
    Scene& s = Start();
    SpriteRenderer& hidden = AddSprite(s, "Hidden", Square(test::kRed, 2), {-2, 0});
    SpriteRenderer& disabled = AddSprite(s, "Disabled", Square(test::kRed, 2), {2, 0});
    SpriteRenderer& gone = AddSprite(s, "Gone", Square(test::kRed, 2), {0, 2});
    hidden.object().SetActive(false);
    disabled.SetEnabled(false);
    // The object and its renderer are gone after this, so `gone` must not be used again.
    s.DestroyNow(gone.object());
    RenderTexture target(64, 64);
    renderer->RenderToTexture(engine, target);
    const test::Readback px(target);
    // The pixels where the three sprites would be: left, right and above the centre. Two units
    // come to about 13 pixels here, so x = -2 falls on column 19.
    for (const auto& [x, y] : {std::pair{19, 32}, std::pair{45, 32}, std::pair{32, 45}})
        EXPECT_EQ(px.At(x, y)[3], 0);

    hidden.object().SetActive(true);
    renderer->RenderToTexture(engine, target);
    EXPECT_TRUE(test::Readback(target).Is(19, 32, test::kRed)) << "shown again, it draws again";
}

TEST_F(SpriteRendererTest, KeptObjectKeepsDrawingAfterALoad) {
    Scene& s = Start();
    SpriteRenderer& r = AddSprite(s, "Kept", Square(test::kBlue, 4));
    // The object has to be marked before the next scene starts, or it would go with the old one.
    engine.KeepAcrossLoads(r.object());
    engine.StartScene("Other");
    RenderTexture target(64, 64);
    renderer->RenderToTexture(engine, target);
    EXPECT_TRUE(test::Readback(target).Is(32, 32, test::kBlue));
}

// Covers the life of the private copy: made on the first call to material(), used for drawing from
// then on, and dropped when a shared material is set. drawMaterial() only reports what is drawn
// with and makes no copy.
TEST_F(SpriteRendererTest, MaterialIsTheRenderersOwnCopy) {
    Scene& s = Start();
    // The shared material is const, so a renderer can be given it but changes have to go to a
    // copy.
    auto shared = std::make_shared<const Material>(renderer->shaders().CreatureMaterial());
    SpriteRenderer& a = AddSprite(s, "A", Square(test::kWhite));
    SpriteRenderer& b = AddSprite(s, "B", Square(test::kWhite));
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    EXPECT_EQ(a.drawMaterial(), shared.get()) << "until asked for, the shared material draws";

    a.material().SetFloat("_Dir", 1.5f);
    EXPECT_EQ(&a.material(), a.drawMaterial()) << "the copy is made once and drawn with";
    EXPECT_FLOAT_EQ(a.material().GetFloat("_Dir"), 1.5f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Dir"), 0.0f);
    // Checked before the next line, since calling b.material() gives b a copy of its own.
    EXPECT_EQ(b.drawMaterial(), shared.get());
    // b's copy starts from the shared values, so a's 1.5 must not show up in it.
    EXPECT_FLOAT_EQ(b.material().GetFloat("_Dir"), 0.0f);
    EXPECT_NE(&a.material(), &b.material());

    // Setting the same pointer again also discards the copy, and a's 1.5 with it.
    a.SetSharedMaterial(shared);
    EXPECT_EQ(a.drawMaterial(), shared.get()) << "a new shared material drops the copy";

    SpriteRenderer& plain = AddSprite(s, "Plain", Square(test::kWhite));
    // With no material set there is nothing to report, yet material() still has to return one,
    // built on the plain sprite shader.
    EXPECT_EQ(plain.drawMaterial(), nullptr);
    EXPECT_EQ(&plain.material().GetShader(), renderer->shaders().SpriteShader().get());
}

TEST_F(SpriteRendererTest, BoundsFollowTheTransform) {
    Scene& s = Start();
    // 128 x 64 pixels at 64 per unit: 2 x 1 units, pivot at the bottom centre.
    auto wide = std::make_shared<Sprite>(Texture::Blank(128, 64), PixelRect{0, 0, 128, 64},
                                         Vec2{0.5f, 0.0f}, 64.0f);
    struct Case {
        Vec3 position;
        float rotation;
        Vec3 scale;
        Vec3 center, size;
    };
    // The pivot is at the bottom centre, so the box's centre lies half a height above the
    // position: 2 + 0.5 = 2.5 in the first case. A turn of 90 degrees makes up point left, so the
    // box spans x -1..0 and y -1..1, with its centre at (-0.5, 0) and its sides swapped.
    const Case cases[] = {
        {{1, 2, 3}, 0, {1, 1, 1}, {1, 2.5f, 3}, {2, 1, 0}},
        {{0, 0, 0}, 0, {-2, 3, 1}, {0, 1.5f, 0}, {4, 3, 0}},  // mirrored: same box
        {{0, 0, 0}, 90, {1, 1, 1}, {-0.5f, 0, 0}, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        SpriteRenderer& r = AddSprite(s, "W", wide, c.position);
        r.transform().SetRotation(c.rotation);
        r.transform().SetLocalScale(c.scale);
        const Bounds b = r.bounds();
        EXPECT_NEAR(b.center.x, c.center.x, 1e-4f);
        EXPECT_NEAR(b.center.y, c.center.y, 1e-4f);
        EXPECT_NEAR(b.center.z, c.center.z, 1e-4f);
        EXPECT_NEAR(b.size.x, c.size.x, 1e-4f);
        EXPECT_NEAR(b.size.y, c.size.y, 1e-4f);
        // Size is the full width, not half of it.
        EXPECT_NEAR(b.max().x - b.min().x, c.size.x, 1e-4f);
    }
    // Without a sprite the bounds shrink to a point at the object's position.
    SpriteRenderer& empty = AddSprite(s, "E", nullptr, {4, 5, 0});
    EXPECT_EQ(empty.bounds().size, Vec3{});
    EXPECT_EQ(empty.bounds().center, (Vec3{4, 5, 0}));
}

// Both renderers ask for the same missing name, so the fallback to index 1 happens twice but the
// warning comes once for the name.
TEST_F(SpriteRendererTest, UnknownLayerDrawsOnDefaultAndWarnsOnce) {
    Scene& s = Start();
    int warnings = 0;
    SortingLayers::Of(engine).SetWarningSink([&](const std::string&) { ++warnings; });
    SpriteRenderer& a = AddSprite(s, "A", Square(test::kWhite));
    SpriteRenderer& b = AddSprite(s, "B", Square(test::kWhite));
    a.SetSortingLayerName("Balloon");
    b.SetSortingLayerName("Balloon");
    EXPECT_EQ(a.sortingLayerIndex(), 1);
    EXPECT_EQ(b.sortingLayerIndex(), 1);
    EXPECT_EQ(warnings, 1);

    // Neither renderer is given its layer again: the name it kept is looked up in the new list,
    // where it is now index 2.
    SortingLayers::Of(engine).SetLayers({"Background", "Default", "Balloon"});
    EXPECT_EQ(a.sortingLayerIndex(), 2) << "a changed list is looked up again";
}

// The objects are made in the order they should sort, and the stronger value has to beat the
// weaker each time. Back has order 30000 and the nearest z but the lowest layer; Low has z -40 but
// a lower order than Far.
TEST_F(SpriteRendererTest, DrawOrderPutsLayerBeforeOrderBeforeNearerZ) {
    Scene& s = Start();
    SpriteRenderer& back = AddSprite(s, "Back", Square(test::kWhite), {0, 0, -50});
    back.SetSortingLayerName("Background");
    back.SetSortingOrder(30000);
    SpriteRenderer& lowOrder = AddSprite(s, "Low", Square(test::kWhite), {0, 0, -40});
    SpriteRenderer& far = AddSprite(s, "Far", Square(test::kWhite), {0, 0, 2});
    far.SetSortingOrder(1);
    SpriteRenderer& near = AddSprite(s, "Near", Square(test::kWhite), {0, 0, -2});
    near.SetSortingOrder(1);
    SceneObject& parent = s.CreateObject("Parent");
    SceneObject& body = s.CreateObject("Body", &parent);
    // The parent has no renderer itself, so its draw order has to come from the child, whose layer
    // puts it in front of the rest.
    body.AddComponent<SpriteRenderer>().SetSortingLayerName("Front");

    const double order[] = {DrawOrderOf(back.object()), DrawOrderOf(lowOrder.object()),
                            DrawOrderOf(far.object()), DrawOrderOf(near.object()),
                            DrawOrderOf(parent)};
    // Each key must be strictly smaller than the next, which settles the order of all five.
    for (int i = 0; i + 1 < 5; ++i) EXPECT_LT(order[i], order[i + 1]) << i;
    // An object with no renderer in it sorts as layer 1, order 0, z 0.
    EXPECT_EQ(DrawOrderOf(s.CreateObject("Bare")), DrawOrderKey(1, 0, 0));
}

TEST_F(SpriteRendererTest, AnimationSettersDriveColourAndFrame) {
    Scene& s = Start();
    SpriteRenderer& r = AddSprite(s, "A", nullptr);
    const Sprite one(test::Solid(test::kRed), {0, 0, 4, 4}, {0.5f, 0.5f}, 4);
    const Sprite two(test::Solid(test::kGreen), {0, 0, 4, 4}, {0.5f, 0.5f}, 4);
    // Each setter changes one channel and leaves the others at white's 1.
    SetSpriteAlpha(r.object(), 0.25f);
    SetSpriteColorG(r.object(), 0.5f);
    EXPECT_EQ(r.color(), (Color{1, 0.5f, 1, 0.25f}));
    // The setter hands out the pointers it was given, so `one` and `two` have to outlive its use.
    const auto frame = SpriteFrameSetter({&one, &two});
    // The value is cut down to a whole frame index and held within the list: 0.99 is still frame
    // 0, 7 gives the last frame and -1 the first.
    const std::pair<float, const Sprite*> steps[] = {
        {0.0f, &one}, {0.99f, &one}, {1.0f, &two}, {7.0f, &two}, {-1.0f, &one}};
    for (const auto& [value, expected] : steps) {
        frame(r.object(), value);
        EXPECT_EQ(r.sprite(), expected) << value;
    }
    SceneObject& bare = s.CreateObject("Bare");
    SetSpriteAlpha(bare, 0.5f);  // no renderer: nothing to do, nothing breaks
    frame(bare, 1.0f);
}

}  // namespace
}  // namespace wd
