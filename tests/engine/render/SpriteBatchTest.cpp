/*
 * Draws small sprites through a SpriteBatch into an off-screen target and checks the result in two
 * ways: by reading pixels back and by the batch's own counts of quads and draw calls. The fixture
 * holds one camera, batch and target, and its Draw helper takes each picture through clear, Begin,
 * submit, End and readback. The camera's matrix is handed over at Begin, so a test has to move the
 * camera before it calls Draw. The counts in LastFrame belong to the latest Draw and are read
 * right after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "RenderTestGl.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteBatch.h"

namespace wd {
namespace {

// A 200x100 target seeing 20x10 world units: 10 pixels a unit, world origin at (100, 50).
class SpriteBatchTest : public ::testing::Test {
protected:
    // The screen size given to the camera must equal the target's, because the tests use
    // WorldToScreen results as target pixels. The orthographic size stays at its default, which
    // sees 10 units of height.
    SpriteBatchTest() : batch_(test::Gl().shaders), target_(200, 100) {
        camera_.SetScreenSize(200, 100);
    }

    /// A one-unit square sprite of one colour (4 pixels, 4 pixels a unit).
    static Sprite Square(const std::shared_ptr<Texture>& texture, Vec2 pivot = {0, 0}) {
        return Sprite(texture, {0, 0, 4, 4}, pivot, 4.0f);
    }
    // Draws what `submit` adds and returns the pixels. The target is cleared to transparent first,
    // so a pixel no quad covered reads alpha 0. The readback comes after End, because sorting
    // needs all the quads of the frame before the first can be drawn.
    test::Readback Draw(const std::function<void(SpriteBatch&)>& submit) {
        target_.Clear(Color::Clear());
        batch_.Begin(camera_.ViewProjection());
        submit(batch_);
        batch_.End();
        return test::Readback(target_);
    }
    // Unit scale; a positive angle turns the sprite counter-clockwise.
    static Affine2D At(Vec2 p, float degrees = 0.0f) {
        return Affine2D::Compose(p, degrees, {1, 1});
    }

    Camera2D camera_;
    SpriteBatch batch_;
    RenderTexture target_;
};

// Probes three points chosen in the sprite's local space, then sent through the same pose and the
// camera's WorldToScreen. The expected pixels thus follow from the camera's own maths, and the
// batch has to agree with it.
TEST_F(SpriteBatchTest, SpriteLandsWhereTheCameraSays) {
    const auto red = test::Solid(test::kRed);
    struct Case {
        Vec2 cameraPosition;
        Vec2 spritePosition;
        Vec2 pivot;
        float degrees;
    };
    // In the first case the square covers world 2..3 by 1..2, so its inside probe (2.5, 1.5) is
    // pixel (125, 65). With the camera moved to (1, -1) the same probe falls on pixel (115, 75).
    const Case cases[] = {
        {{0, 0}, {2, 1}, {0, 0}, 0.0f},
        {{1, -1}, {2, 1}, {0, 0}, 0.0f},
        {{0, 0}, {-3, 2}, {0.5f, 0.5f}, 0.0f},
        {{0, 0}, {4, -2}, {1, 1}, 0.0f},
        // Turned a quarter left about its bottom-left pivot: it now reaches to the left.
        {{0, 0}, {0, 0}, {0, 0}, 90.0f},
    };
    for (const Case& c : cases) {
        camera_.SetPosition(c.cameraPosition);
        const Sprite sprite = Square(red, c.pivot);
        const test::Readback pixels = Draw([&](SpriteBatch& b) {
            b.SubmitSprite(sprite, At(c.spritePosition, c.degrees), Color::White(), false, false,
                           nullptr, {});
        });
        const Affine2D pose = At(c.spritePosition, c.degrees);
        // LocalMin is the bottom-left corner relative to the pivot, so adding (0.5, 0.5) gives the
        // square's centre for any pivot. In the turned case that centre goes to (-0.5, 0.5), pixel
        // (95, 55), where an unturned square would leave nothing.
        const Vec2 inside = camera_.WorldToScreen(pose.Apply(sprite.LocalMin() + Vec2{0.5f, 0.5f}));
        // 0.3 units is 3 pixels past the edge: near enough to catch a shifted or oversized quad,
        // far enough that rounding does not reach it.
        const Vec2 outside =
            camera_.WorldToScreen(pose.Apply(sprite.LocalMin() + Vec2{-0.3f, 0.5f}));
        const Vec2 above = camera_.WorldToScreen(pose.Apply(sprite.LocalMin() + Vec2{0.5f, 1.3f}));
        const auto x = [](Vec2 p) { return static_cast<int>(std::floor(p.x)); };
        const auto y = [](Vec2 p) { return static_cast<int>(std::floor(p.y)); };
        EXPECT_TRUE(pixels.Is(x(inside), y(inside), test::kRed))
            << "sprite at " << c.spritePosition.x;
        EXPECT_EQ(pixels.At(x(outside), y(outside))[3], 0) << "sprite at " << c.spritePosition.x;
        EXPECT_EQ(pixels.At(x(above), y(above))[3], 0) << "sprite at " << c.spritePosition.x;
    }
}

TEST_F(SpriteBatchTest, PixelEdgesMatchTheCameraExactly) {
    // World (2, 1) is pixel (120, 60); a one-unit sprite covers pixels 120..129 by 60..69.
    const Sprite sprite = Square(test::Solid(test::kRed));
    const test::Readback pixels = Draw([&](SpriteBatch& b) {
        b.SubmitSprite(sprite, At({2, 1}), Color::White(), false, false, nullptr, {});
    });
    EXPECT_TRUE(pixels.Is(120, 60, test::kRed));
    EXPECT_TRUE(pixels.Is(129, 69, test::kRed));
    // One pixel beyond each side. Together with the two corners above, these pin the quad's edges,
    // so an offset of one pixel fails.
    EXPECT_EQ(pixels.At(119, 65)[3], 0);
    EXPECT_EQ(pixels.At(130, 65)[3], 0);
    EXPECT_EQ(pixels.At(125, 59)[3], 0);
    EXPECT_EQ(pixels.At(125, 70)[3], 0);
}

// The squares overlap by half: red covers columns 100..109 and blue 105..114. Column 107 shows
// which was drawn last, while 102 and 112 prove that both were drawn, so a lost sprite cannot pass
// as a sorted one.
TEST_F(SpriteBatchTest, SortsByLayerThenOrderThenFartherZFirstThenSubmission) {
    const Sprite red = Square(test::Solid(test::kRed));
    const Sprite blue = Square(test::Solid(test::kBlue));
    struct Case {
        const char* what;
        SortKey redKey;  // red is submitted first
        SortKey blueKey;
        const std::uint8_t* winner;
    };
    // Keys are layer, order, z. In the first case red wins by layer 2 over 1 although blue has the
    // higher order and the nearer z. On a full tie submission order decides, so blue, added
    // second, ends on top.
    const Case cases[] = {
        {"higher layer wins", {2, 0, 0}, {1, 5, -1}, test::kRed},
        {"higher order wins", {0, 3, 5}, {0, 2, -5}, test::kRed},
        {"nearer z wins", {0, 0, -1}, {0, 0, 1}, test::kRed},
        {"later submission wins", {0, 0, 0}, {0, 0, 0}, test::kBlue},
        {"layer beats order", {0, 9, 0}, {1, 0, 0}, test::kBlue},
    };
    for (const Case& c : cases) {
        const test::Readback pixels = Draw([&](SpriteBatch& b) {
            b.SubmitSprite(red, At({0, 0}), Color::White(), false, false, nullptr, c.redKey);
            b.SubmitSprite(blue, At({0.5f, 0}), Color::White(), false, false, nullptr, c.blueKey);
        });
        EXPECT_TRUE(pixels.Is(107, 55, c.winner)) << c.what;  // where the two overlap
        EXPECT_TRUE(pixels.Is(102, 55, test::kRed)) << c.what;
        EXPECT_TRUE(pixels.Is(112, 55, test::kBlue)) << c.what;
    }
}

// Quads that are neighbours after sorting share a draw call while texture and material allow it.
// Each case submits 100 quads, so only the number of runs differs.
TEST_F(SpriteBatchTest, BreaksBatchesOnlyOnTextureOrMaterialChange) {
    const Sprite red = Square(test::Solid(test::kRed));
    const Sprite green = Square(test::Solid(test::kGreen));
    Material creature = test::Gl().shaders.CreatureMaterial();
    const Material creatureCopy = creature;
    Material turned = creature;
    turned.SetFloat("_Dir", 1.0f);
    // A different mask does split a batch, unlike the pattern, turn and scale of the coats below.
    Material otherMask = creature;
    otherMask.SetTexture("_MaskTex", test::Solid(test::kBlue));
    std::vector<Material> coats;  // every creature its own pattern, turn and scale
    // Cycles through pattern sizes of 4, 8 and 16 texels and scales 1 to 4, with a new _Dir for
    // each coat. The draws take the addresses of these elements, so the vector must be full before
    // the first Draw: growing it could move them.
    for (int i = 0; i < 100; ++i) {
        coats.push_back(creature);
        coats.back().SetTexture("_PatternTex", test::Solid(i % 3 ? test::kGreen : test::kBlue,
                                                           4 << (i % 3), Texture::Wrap::Repeat));
        coats.back().SetFloat("_Dir", static_cast<float>(i));
        coats.back().SetFloat("_PatternScale", 1.0f + static_cast<float>(i % 4));
    }
    struct Case {
        const char* what;
        std::function<void(SpriteBatch&)> submit;
        int drawCalls;
    };
    // Turns a call for one sprite into a submit function for 100. `one` is captured by value
    // because the returned function outlives this call; the sprites and materials are captured by
    // reference and live until the test ends.
    const auto many = [&](const std::function<void(SpriteBatch&, int)>& one) {
        return [one](SpriteBatch& b) {
            for (int i = 0; i < 100; ++i) {
                one(b, i);
            }
        };
    };
    // Ten columns a unit apart, rows half a unit apart: i = 37 lands at (2, -3.5). i / 10 must
    // stay an integer division to give the row.
    const auto at = [](int i) {
        return At({static_cast<float>(i % 10) - 5.0f, static_cast<float>(i / 10) * 0.5f - 5.0f});
    };
    const Case cases[] = {
        {"one texture", many([&](SpriteBatch& b, int i) {
             b.SubmitSprite(red, at(i), Color::White(), i % 2 == 0, false, nullptr, {0, i % 7, 0});
         }),
         1},
        {"alternating textures", many([&](SpriteBatch& b, int i) {
             // Equal keys keep submission order, so the texture changes at every quad and no two
             // can share a call.
             b.SubmitSprite(i % 2 ? red : green, at(i), Color::White(), false, false, nullptr, {});
         }),
         100},
        {"textures sorted apart by layer", many([&](SpriteBatch& b, int i) {
             // The layer puts the 50 even, green squares before the 50 odd, red ones, which leaves
             // two runs although they were submitted alternately.
             b.SubmitSprite(i % 2 ? red : green, at(i), Color::White(), false, false, nullptr,
                            {i % 2, 0, 0});
         }),
         2},
        {"equal material copies", many([&](SpriteBatch& b, int i) {
             // Two Material objects with equal contents must count as one, so comparing their
             // addresses is not enough.
             b.SubmitSprite(red, at(i), Color::White(), false, false,
                            i % 2 ? &creature : &creatureCopy, {});
         }),
         1},
        {"materials that differ in a uniform", many([&](SpriteBatch& b, int i) {
             // Submitted in two blocks, so the material changes once and gives two runs.
             b.SubmitSprite(red, at(i), Color::White(), false, false,
                            i < 50 ? &creature : &otherMask, {});
         }),
         2},
        {"creatures that differ in pattern, turn and scale", many([&](SpriteBatch& b, int i) {
             b.SubmitSprite(red, at(i), Color::White(), i % 2 == 0, false,
                            &coats[static_cast<std::size_t>(i)], {});
         }),
         1},
        {"colours never break", many([&](SpriteBatch& b, int i) {
             b.SubmitSprite(red, at(i), Color{1, 1, 1, i / 100.0f}, false, false, nullptr, {});
         }),
         1},
    };
    for (const Case& c : cases) {
        Draw(c.submit);
        EXPECT_EQ(batch_.LastFrame().drawCalls, c.drawCalls) << c.what;
        EXPECT_EQ(batch_.LastFrame().quads, 100) << c.what;
    }
    // An empty frame must replace the counts of the frame before it.
    Draw([](SpriteBatch&) {});
    EXPECT_EQ(batch_.LastFrame().drawCalls, 0);
}

TEST_F(SpriteBatchTest, AFrameOfSheetsStillToDecodeDrawsAsOneOfSheetsDecodedBefore) {
    // A returning player's first frame: five creature kinds whose sheets and masks wait for
    // their decoding, drawn in turn (farther first), so the runs go back and forth between
    // them; more cold sheets than decode ahead at once.
    const std::string art = std::string(WD_SOURCE_DIR) + "/assets/art/";
    const char* const kinds[] = {"neko", "dog", "fox", "rabbit", "penguin"};
    const Material creature = test::Gl().shaders.CreatureMaterial();
    // Loads the ten files, draws the same 15 sprites and returns the pixels; the flag only decides
    // whether the files are decoded before drawing or left to it.
    const auto frame = [&](bool decodedBefore) {
        std::vector<std::shared_ptr<Texture>> files;
        std::vector<Sprite> sprites;
        for (const char* kind : kinds) {
            const auto sheet = Texture::Load(art + kind + ".png");
            const auto mask = Texture::Load(art + kind + ".mask.png");
            if (decodedBefore) {
                sheet->Preload();
                mask->Preload();
            }
            files.insert(files.end(), {sheet, mask});
            sprites.emplace_back(sheet, PixelRect{2, 2, 192, 192}, Vec2{0.5f, 0.5f}, 96.0f, mask);
        }
        const test::Readback shot = Draw([&](SpriteBatch& b) {
            for (int i = 0; i < 15; ++i) {
                const Vec2 at{-8.0f + static_cast<float>(i), i % 2 == 0 ? -2.0f : 2.0f};
                // z is -i and a greater z is drawn first, so sorting keeps the submission order
                // and the kinds come round as 0, 1, 2, 3, 4, 0 and so on.
                b.SubmitSprite(sprites[i % 5], At(at), Color::White(), false, false, &creature,
                               {0, 0, static_cast<float>(-i)});
            }
        });
        for (const auto& file : files) EXPECT_FALSE(file->PendingDecoding());
        return shot.Rgba();
    };
    // The cold frame goes first, before the second call preloads the same files.
    const std::vector<std::uint8_t> cold = frame(false);
    EXPECT_EQ(cold, frame(true));
    // Two blank pictures would be equal too, so the comparison alone proves nothing.
    EXPECT_NE(cold, std::vector<std::uint8_t>(cold.size(), 0)) << "nothing was drawn";
}

TEST_F(SpriteBatchTest, MoreQuadsThanOneIndexBufferHoldsStillDraw) {
    // 16-bit indices cap an upload at 16384 quads; the rest must land too.
    const Sprite red = Square(test::Solid(test::kRed));
    const Sprite blue = Square(test::Solid(test::kBlue));
    const test::Readback pixels = Draw([&](SpriteBatch& b) {
        // 65536 index values at four corners a quad give the 16384. The reds take two uploads,
        // 16384 and 3616 quads, and the blue one changes the texture and makes the third draw
        // call. Blue comes last, so it is missing if the remainder is dropped.
        for (int i = 0; i < 20000; ++i) {
            b.SubmitSprite(red, At({-5, 0}), Color::White(), false, false, nullptr, {});
        }
        b.SubmitSprite(blue, At({5, 0}), Color::White(), false, false, nullptr, {});
    });
    EXPECT_TRUE(pixels.Is(55, 55, test::kRed));
    EXPECT_TRUE(pixels.Is(155, 55, test::kBlue));
    EXPECT_EQ(batch_.LastFrame().quads, 20001);
    EXPECT_EQ(batch_.LastFrame().drawCalls, 3);
}

TEST_F(SpriteBatchTest, TintAndFlipApply) {
    // Left half red, right half green: flipping about a centre pivot swaps the halves.
    const std::uint8_t halves[4 * 2 * 4] = {255, 0,   0,   255, 255, 0,   0, 255, 0,   255, 0,
                                            255, 0,   255, 0,   255, 255, 0, 0,   255, 255, 0,
                                            0,   255, 0,   255, 0,   255, 0, 255, 0,   255};
    // The sprite covers target columns 50..149, so column 60 lies well inside the left half and
    // 140 inside the right, both away from the seam at 100.
    const Sprite sprite(Texture::FromPixels(4, 2, halves), {0, 0, 4, 2}, {0.5f, 0.5f},
                        0.4f);  // 10x5 units
    const test::Readback plain = Draw([&](SpriteBatch& b) {
        b.SubmitSprite(sprite, At({0, 0}), Color::White(), false, false, nullptr, {});
    });
    EXPECT_TRUE(plain.Is(60, 50, test::kRed));
    EXPECT_TRUE(plain.Is(140, 50, test::kGreen));
    const test::Readback flipped = Draw([&](SpriteBatch& b) {
        b.SubmitSprite(sprite, At({0, 0}), Color::White(), true, false, nullptr, {});
    });
    EXPECT_TRUE(flipped.Is(60, 50, test::kGreen));
    EXPECT_TRUE(flipped.Is(140, 50, test::kRed));
    const test::Readback tinted = Draw([&](SpriteBatch& b) {
        b.SubmitSprite(sprite, At({0, 0}), Color{1, 1, 1, 0.5f}, false, false, nullptr, {});
    });
    // Half of 255 is 127.5, hence 128 in red and alpha alike; the transparent target adds nothing.
    // The tolerance of 2 absorbs rounding.
    const std::uint8_t halfRed[4] = {128, 0, 0, 128};  // premultiplied in the target
    EXPECT_TRUE(tinted.Is(60, 50, halfRed, 2));
}

}  // namespace
}  // namespace wd
