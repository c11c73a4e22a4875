/*
 * Draws one small creature sprite through the real batcher and checks single pixels to pin down
 * how the fur mask, the pattern and its turn combine. Each drawing test builds a material and a
 * masked sprite, hands them to the fixture's draw step, which clears the shared target, submits
 * the sprite and reads the pixels back, and then probes points whose colour follows from the
 * geometry. The remaining tests need no drawing: one covers copying and comparing materials, the
 * other the message of a shader that fails to compile.
 */
#include <gtest/gtest.h>

#include "RenderTestGl.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteBatch.h"

namespace wd {
namespace {

// A 100x100 target seeing 10x10 units; the creature is a white 2x2-unit square whose
// bottom-left pivot sits at the given world point.
class CreatureShaderTest : public ::testing::Test {
protected:
    // Ten pixels cover one unit and world (0, 0) falls on pixel (0, 0). The orthographic size is
    // not set here, so the 10-unit view rests on the camera's default.
    CreatureShaderTest() : batch_(test::Gl().shaders), target_(100, 100) {
        camera_.SetScreenSize(100, 100);
        camera_.SetPosition({5, 5});
    }

    /// A `size`-pixel square image; `paint(x, y)` gives each texel (x from left, y from top).
    template <typename Paint>
    static std::shared_ptr<Texture> Image(int size, Paint paint,
                                          Texture::Wrap wrap = Texture::Wrap::Clamp) {
        // Four bytes per texel, top row first. `paint` returns a pointer that must stay valid
        // until its four bytes are copied on the next line.
        std::vector<std::uint8_t> px;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const std::uint8_t* c = paint(x, y);
                px.insert(px.end(), c, c + 4);
            }
        }
        return Texture::FromPixels(size, size, px.data(), wrap);
    }

    // Clearing first makes the draws independent, so a test may call this repeatedly on the one
    // target. The white tint leaves the shader's colours as they are.
    test::Readback Draw(const Sprite& sprite, const Material& material, Vec2 at) {
        target_.Clear(Color{0, 0, 0, 1});
        batch_.Begin(camera_.ViewProjection());
        batch_.SubmitSprite(sprite, Affine2D::Compose(at, 0, {1, 1}), Color::White(), false, false,
                            &material, {});
        batch_.End();
        return test::Readback(target_);
    }

    /// Fur on the left half of the sprite only.
    Sprite HalfFurCat() const {
        // Static, so the lambda can name it without a capture and the pointer it returns outlives
        // the call.
        static const std::uint8_t kNone[4] = {0, 0, 0, 0};
        auto mask = Image(8, [](int x, int) { return x < 4 ? test::kWhite : kNone; });
        // 8 texels at 4 per unit make the 2-unit square; the mask's 4 opaque columns are its left
        // unit.
        return Sprite(test::Solid(test::kWhite, 8), {0, 0, 8, 8}, {0, 0}, 4.0f, mask);
    }
    Sprite AllFurCat() const {
        return Sprite(test::Solid(test::kWhite, 8), {0, 0, 8, 8}, {0, 0}, 4.0f,
                      test::Solid(test::kWhite, 8));
    }
    /// Red where the pattern's u is below one half, green above: stripes along v.
    static std::shared_ptr<Texture> Stripes() {
        return Image(
            16, [](int x, int) { return x < 8 ? test::kRed : test::kGreen; },
            Texture::Wrap::Repeat);
    }

    // Members are built in this order, so test::Gl() has already run for the batch when the render
    // texture is made.
    Camera2D camera_;
    SpriteBatch batch_;
    RenderTexture target_;
};

TEST_F(CreatureShaderTest, PatternShowsOnFurOnly) {
    Material material = test::Gl().shaders.CreatureMaterial();
    material.SetTexture("_PatternTex", test::Solid(test::kBlue, 4, Texture::Wrap::Repeat));
    // At (4, 4) the cat covers pixels 40 to 60 and the fur ends at 50, so the probes at 45 and 55
    // sit well clear of the edge on either side.
    const test::Readback pixels = Draw(HalfFurCat(), material, {4, 4});
    EXPECT_TRUE(pixels.Is(45, 50, test::kBlue));   // fur
    EXPECT_TRUE(pixels.Is(55, 50, test::kWhite));  // not fur
}

TEST_F(CreatureShaderTest, WithoutPatternTheCreatureIsPlain) {
    const Material material = test::Gl().shaders.CreatureMaterial();
    const test::Readback pixels = Draw(HalfFurCat(), material, {4, 4});
    EXPECT_TRUE(pixels.Is(45, 50, test::kWhite));
    EXPECT_TRUE(pixels.Is(55, 50, test::kWhite));
}

TEST_F(CreatureShaderTest, PatternMovesWithTheCreatureAndTurnsWithDir) {
    Material material = test::Gl().shaders.CreatureMaterial();
    material.SetTexture("_PatternTex", Stripes());
    material.SetFloat("_PatternScale", 0.5f);  // one tile across the 2-unit cat
    // A case fills in either left and right or bottom and top; a null `left` selects the second
    // pair.
    struct Case {
        const char* what;
        float dir;
        Vec2 at;
        // Colours at the cat's left, right, bottom and top quarter points.
        const std::uint8_t* left;
        const std::uint8_t* right;
        const std::uint8_t* bottom;
        const std::uint8_t* top;
    };
    // Upright, the left quarter point is 0.5 units in, so u = 0.5 * 0.5 = 0.25, red, and the right
    // one is 0.75, green. After the quarter turn the bottom point has u = -0.25, which wraps to
    // 0.75, green, and the top has -0.75, which wraps to 0.25, red.
    const Case cases[] = {
        {"upright", 0.0f, {4, 4}, test::kRed, test::kGreen, nullptr, nullptr},
        {"moved cat, same fur", 0.0f, {1.3f, 6.1f}, test::kRed, test::kGreen, nullptr, nullptr},
        // A quarter turn: u = -y, so the stripes now run across and bottom/top differ.
        {"quarter turn", 1.5707963f, {4, 4}, nullptr, nullptr, test::kGreen, test::kRed},
    };
    for (const Case& c : cases) {
        material.SetFloat("_Dir", c.dir);
        const test::Readback pixels = Draw(AllFurCat(), material, c.at);
        const auto px = [&](float fx, float fy) {
            // fx and fy are fractions of the 2-unit cat, measured from its own corner, so the
            // probes follow it: for the moved cat (0.25, 0.5) is world (1.8, 7.1), pixel (18, 71).
            const Vec2 p = camera_.WorldToScreen(c.at + Vec2{2 * fx, 2 * fy});
            return pixels.At(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        // Alpha is left out, and the tolerance of 24 is far smaller than the gap between red and
        // green.
        const auto is = [](const std::uint8_t* got, const std::uint8_t* want) {
            return std::abs(got[0] - want[0]) < 24 && std::abs(got[1] - want[1]) < 24 &&
                   std::abs(got[2] - want[2]) < 24;
        };
        if (c.left != nullptr) {
            EXPECT_TRUE(is(px(0.25f, 0.5f), c.left)) << c.what;
            EXPECT_TRUE(is(px(0.75f, 0.5f), c.right)) << c.what;
        } else {
            EXPECT_TRUE(is(px(0.5f, 0.25f), c.bottom)) << c.what;
            EXPECT_TRUE(is(px(0.5f, 0.75f), c.top)) << c.what;
            EXPECT_TRUE(is(px(0.25f, 0.25f), c.bottom)) << c.what;  // across the cat: one colour
            EXPECT_TRUE(is(px(0.75f, 0.25f), c.bottom)) << c.what;
        }
    }
}

TEST(Material, CopiesAreIndependentAndCompareByContent) {
    Material a = test::Gl().shaders.CreatureMaterial();
    const auto pattern = test::Solid(test::kBlue, 4, Texture::Wrap::Repeat);
    a.SetTexture("_PatternTex", pattern);
    Material b = a;
    EXPECT_TRUE(a == b);
    b.SetFloat("_Dir", 0.5f);
    b.SetInt("_Frame", 3);
    b.SetVector("_Tint", {1, 2, 3, 4});
    EXPECT_FALSE(a == b);
    // Writing to the copy must not reach the material it was copied from.
    EXPECT_FLOAT_EQ(a.GetFloat("_Dir"), 0.0f);
    EXPECT_FLOAT_EQ(b.GetFloat("_Dir"), 0.5f);
    EXPECT_EQ(b.GetInt("_Frame"), 3);
    // A value stored as an int can also be read as a float.
    EXPECT_FLOAT_EQ(b.GetFloat("_Frame"), 3.0f);
    EXPECT_TRUE(b.GetVector("_Tint") == (Vec4{1, 2, 3, 4}));
    EXPECT_EQ(b.GetTexture("_PatternTex"), pattern.get());
    EXPECT_FALSE(a.Has("_Tint"));
    // Puts _Dir back to the value `a` reports, so the properties only `b` has are what keeps the
    // two apart.
    b.SetFloat("_Dir", 0.0f);
    EXPECT_FALSE(a == b);  // still has _Frame and _Tint
    Material c = a;
    c.SetTexture("_PatternTex", test::Solid(test::kBlue, 4, Texture::Wrap::Repeat));
    EXPECT_FALSE(a == c);  // same pixels, different texture
    EXPECT_FALSE(a == test::Gl().shaders.SpriteMaterial());
}

TEST(Shader, CompileErrorsNameTheShaderAndStage) {
    test::Gl();
    try {
        // The vertex source is valid and the fragment source uses an undeclared name, so the error
        // can only belong to the fragment stage.
        Shader broken("broken", "void main() { gl_Position = vec4(0.0); }",
                      "void main() { gl_FragColor = nope; }");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("'broken'"), std::string::npos) << message;
        EXPECT_NE(message.find("fragment"), std::string::npos) << message;
        EXPECT_NE(message.find("nope"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace wd
