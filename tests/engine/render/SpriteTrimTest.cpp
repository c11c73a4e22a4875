// A sprite is drawn over its trim (the part of its rect with visible texels), not its whole
// rect: the manifest's trims must match the sheets, and a trimmed sprite must look exactly as
// the whole rect did, mirrored, turned and in a cat's pattern.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestGl.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteManifest.h"

namespace wd {
namespace {

const std::string kArt = std::string(WD_SOURCE_DIR) + "/assets/art/";

/// A sheet's alpha, decoded here on its own so the check does not lean on the game's loader.
class SheetAlpha {
public:
    explicit SheetAlpha(const std::string& path) {
        stbi_uc* rgba = stbi_load(path.c_str(), &width_, &height_, &channels_, 4);
        if (rgba == nullptr) throw std::runtime_error("cannot decode " + path);
        alpha_.resize(static_cast<std::size_t>(width_) * height_);
        for (std::size_t i = 0; i < alpha_.size(); ++i) alpha_[i] = rgba[i * 4 + 3];
        stbi_image_free(rgba);
    }

    /// The smallest rectangle inside `rect` holding every texel with alpha above 0.
    PixelRect OpaqueBounds(const PixelRect& rect) const {
        int left = rect.x + rect.width, right = rect.x, top = rect.y + rect.height, bottom = rect.y;
        for (int y = rect.y; y < rect.y + rect.height; ++y)
            for (int x = rect.x; x < rect.x + rect.width; ++x)
                if (alpha_[static_cast<std::size_t>(y) * width_ + x] != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
        if (right <= left) return {rect.x, rect.y, 0, 0};
        return {left, top, right - left, bottom - top};
    }

private:
    int width_ = 0, height_ = 0, channels_ = 0;
    std::vector<std::uint8_t> alpha_;
};

bool Same(const PixelRect& a, const PixelRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

std::string Text(const PixelRect& r) {
    return std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.width) + " " +
           std::to_string(r.height);
}

TEST(SpriteTrim, ManifestTrimsMatchTheSheets) {
    const SpriteManifest manifest = SpriteManifest::Read(kArt + "sprites.txt");
    std::map<std::string, std::unique_ptr<SheetAlpha>> sheets;
    int trimmed = 0;
    for (const SpriteManifest::Entry& e : manifest.Entries()) {
        auto& sheet = sheets[e.sheet];
        if (!sheet) sheet = std::make_unique<SheetAlpha>(kArt + e.sheet);
        const PixelRect expected = sheet->OpaqueBounds(e.rect);
        EXPECT_TRUE(Same(e.trim, expected))
            << "sprites.txt:" << e.line << " " << e.name << " has trim " << Text(e.trim)
            << ", its sheet says " << Text(expected) << " (python3 tools/art/trim.py)";
        if (!Same(e.trim, e.rect)) ++trimmed;
    }
    // The art has wide transparent margins around cats and balloons: the trims are in use.
    EXPECT_GT(trimmed, 200);
}

TEST(SpriteTrim, DrawnPartIsTheTrimAndTheFilterReachInsideTheRect) {
    test::Gl();
    // A 100 x 100 sheet, the rect at (10, 20), 40 x 40, pivot at its bottom centre, 10 texels
    // a unit. Local x of the rect runs -2..2, y 0..4; v grows downwards in the sheet.
    const auto sheet = test::Solid(test::kWhite, 100);
    const PixelRect rect{10, 20, 40, 40};
    struct Case {
        const char* what;
        std::optional<PixelRect> trim;
        Vec2 localMin, localMax;  // of the drawn part
        PixelRect drawn;          // in sheet texels
    };
    const Case cases[] = {
        {"no trim draws the whole rect", std::nullopt, {-2, 0}, {2, 4}, {10, 20, 40, 40}},
        {"a trim inside grows by the filter's reach",
         PixelRect{20, 30, 10, 10},
         {-1.4f, 1.6f},
         {0.4f, 3.4f},
         {16, 26, 18, 18}},
        {"the reach stops at the rect's edges",
         PixelRect{11, 21, 38, 10},
         {-2, 2.5f},
         {2, 4},
         {10, 20, 40, 15}},
        {"an empty trim draws nothing", PixelRect{30, 40, 0, 0}, {0, 2}, {0, 2}, {30, 40, 0, 0}},
    };
    for (const Case& c : cases) {
        const Sprite sprite(sheet, rect, {0.5f, 0}, 10, nullptr, c.trim);
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(sprite.DrawnLocalMin().x, c.localMin.x, 1e-5f);
        EXPECT_NEAR(sprite.DrawnLocalMin().y, c.localMin.y, 1e-5f);
        EXPECT_NEAR(sprite.DrawnLocalMax().x, c.localMax.x, 1e-5f);
        EXPECT_NEAR(sprite.DrawnLocalMax().y, c.localMax.y, 1e-5f);
        EXPECT_NEAR(sprite.DrawnUvMin().x, c.drawn.x / 100.0f, 1e-6f);
        EXPECT_NEAR(sprite.DrawnUvMin().y, (c.drawn.y + c.drawn.height) / 100.0f, 1e-6f);
        EXPECT_NEAR(sprite.DrawnUvMax().x, (c.drawn.x + c.drawn.width) / 100.0f, 1e-6f);
        EXPECT_NEAR(sprite.DrawnUvMax().y, c.drawn.y / 100.0f, 1e-6f);
        // The whole rect stays the sprite's size for layout and colliders.
        EXPECT_FLOAT_EQ(sprite.LocalMin().x, -2);
        EXPECT_FLOAT_EQ(sprite.LocalMax().y, 4);
    }
}

constexpr int kShotSize = 480;

/// Draws a sprite the two ways into one target and tells how far apart the pictures are.
class TrimmedAgainstWhole {
public:
    TrimmedAgainstWhole() : batch_(test::Gl().shaders), target_(kShotSize, kShotSize) {
        // A unit is 96 pixels, as on a 540 x 960 screen: sheets of 128 texels a unit are
        // drawn smaller than their texels, between pixel centres, and filtered.
        camera_.SetScreenSize(kShotSize, kShotSize);
        camera_.SetOrthographicSize(kShotSize / 2.0f / 96.0f);
    }

    /// Where the sprite's rect, turned by `degrees`, lies in the middle of the shot, a little
    /// off the pixel grid.
    static Affine2D Centred(const Sprite& sprite, float degrees) {
        const Vec2 centre = (sprite.LocalMin() + sprite.LocalMax()) * 0.5f;
        const Vec2 turned = Affine2D::Compose({0, 0}, degrees, {1, 1}).ApplyVector(centre);
        return Affine2D::Compose(Vec2{0.013f, 0.004f} - turned, degrees, {1, 1});
    }

    /// The largest difference of any channel of any pixel.
    int WorstDifference(const Sprite& sprite, const Affine2D& world, bool flipX,
                        const Material* material) {
        const std::vector<std::uint8_t> whole =
            Draw([&] { batch_.Submit(WholeQuad(sprite, world, flipX, material)); });
        const std::vector<std::uint8_t> trimmed = Draw([&] {
            batch_.SubmitSprite(sprite, world, Color::White(), flipX, false, material, {});
        });
        int worst = 0;
        for (std::size_t i = 0; i < whole.size(); ++i)
            worst = std::max(worst, std::abs(whole[i] - trimmed[i]));
        return worst;
    }

private:
    template <typename Submit>
    std::vector<std::uint8_t> Draw(const Submit& submit) {
        target_.Clear(Color{0.3f, 0.6f, 0.4f, 1});
        batch_.Begin(camera_.ViewProjection());
        submit();
        batch_.End();
        return target_.ReadPixels();
    }

    /// The quad over the sprite's whole rect, as every sprite was drawn before trims.
    static SpriteBatch::Quad WholeQuad(const Sprite& sprite, const Affine2D& world, bool flipX,
                                       const Material* material) {
        const Vec2 lo = sprite.LocalMin(), hi = sprite.LocalMax();
        const Vec2 uvLo = sprite.UvMin(), uvHi = sprite.UvMax();
        const Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
        const Vec2 uvs[4] = {
            {uvLo.x, uvLo.y}, {uvHi.x, uvLo.y}, {uvHi.x, uvHi.y}, {uvLo.x, uvHi.y}};
        SpriteBatch::Quad quad;
        for (int i = 0; i < 4; ++i) {
            quad.position[i] = world.Apply({flipX ? -corners[i].x : corners[i].x, corners[i].y});
            quad.uv[i] = uvs[i];
            quad.local[i] = corners[i];
        }
        quad.color = Color::White();
        quad.texture = &sprite.GetTexture();
        quad.mask = sprite.Mask();
        quad.material = material;
        return quad;
    }

    SpriteBatch batch_;
    RenderTexture target_;
    Camera2D camera_;
};

/// Every sprite of the shipped art the size of the shot or smaller, with its trim.
std::vector<std::string> TrimmedSprites(const SpriteAtlas& atlas) {
    std::vector<std::string> names;
    for (const std::string& name : atlas.Names()) {
        const Sprite& s = *atlas.Find(name);
        const bool fits = s.Rect().width * 96 / 128 < kShotSize * 3 / 5 &&
                          s.Rect().height * 96 / 128 < kShotSize * 3 / 5;
        if (fits && s.DrawnUvMax().x - s.DrawnUvMin().x < s.UvMax().x - s.UvMin().x) {
            names.push_back(name);
        }
    }
    return names;
}

TEST(SpriteTrim, EveryTrimmedSpriteLooksAsItsWholeRect) {
    test::Gl();
    const SpriteAtlas atlas = SpriteAtlas::Load(kArt + "sprites.txt");
    const std::vector<std::string> names = TrimmedSprites(atlas);
    ASSERT_GT(names.size(), 200u);
    TrimmedAgainstWhole shots;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Sprite& sprite = *atlas.Find(names[i]);
        // Some turned, some mirrored: the filter's reach shows at every edge.
        const Affine2D world = TrimmedAgainstWhole::Centred(sprite, i % 3 == 0 ? 17.0f : 0.0f);
        EXPECT_LE(shots.WorstDifference(sprite, world, i % 2 == 1, nullptr), 1) << names[i];
    }
}

TEST(SpriteTrim, TrimmedCatsKeepTheirPatternInPlace) {
    test::Gl();
    const SpriteAtlas atlas = SpriteAtlas::Load(kArt + "sprites.txt");
    const auto calico = Texture::Load(kArt + "patterns/calico.png", Texture::Wrap::Repeat);
    Material coat = test::Gl().shaders.CreatureMaterial();
    coat.SetTexture("_PatternTex", calico);
    coat.SetFloat("_Dir", 0.7f);
    coat.SetFloat("_PatternScale", 1.6f);
    TrimmedAgainstWhole shots;
    const char* const frames[] = {"neko_walk_left_1", "nekobig_stand_down_0", "fox_walk_up_2",
                                  "penguin_held_down_0"};
    for (const char* name : frames) {
        const Sprite& sprite = *atlas.Find(name);
        ASSERT_NE(sprite.Mask(), nullptr) << name;
        for (const bool mirrored : {false, true}) {
            const Affine2D world = TrimmedAgainstWhole::Centred(sprite, mirrored ? 12.0f : 0.0f);
            EXPECT_LE(shots.WorstDifference(sprite, world, mirrored, &coat), 1)
                << name << (mirrored ? " mirrored" : "");
        }
    }
}

}  // namespace
}  // namespace wd
