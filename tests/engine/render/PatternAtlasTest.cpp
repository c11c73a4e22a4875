// The creatures' pattern pages start one row tall and grow, to their reserve or to square,
// when more patterns come; a pattern placed before its page grew must still be drawn from its
// tile, in the frame of the growth and after it.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "RenderTestGl.h"
#include "engine/render/Camera2D.h"
#include "engine/render/PatternAtlas.h"
#include "engine/render/SpriteBatch.h"

namespace wd {
namespace {

// The shipped patterns' size: with its border a slot of 132 texels, 7 to a row of a page.
constexpr int kPattern = 128;
constexpr int kSlot = kPattern + 2 * PatternAtlas::kBorder;

std::shared_ptr<Texture> Pattern(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const std::uint8_t rgba[4] = {r, g, b, 255};
    return test::Solid(rgba, kPattern, Texture::Wrap::Repeat);
}

TEST(PatternAtlas, APageStartsOneRowTallAndGrowsToItsReserveOrSquareForASecondRow) {
    test::Gl();
    std::vector<std::shared_ptr<Texture>> patterns;
    for (int i = 0; i < 50; ++i) patterns.push_back(Pattern(0, 0, static_cast<std::uint8_t>(i)));
    struct Case {
        int placed;      ///< patterns placed so far
        int pageHeight;  ///< of the page the last one went to
    };
    struct Atlas {
        int reserved;  ///< patterns room was reserved for (0: none)
        std::vector<Case> cases;
    };
    // One row; a second makes the page square, or as tall as the reserve's five rows, which
    // hold 35; past the reserve it goes square; the 50th pattern opens a second page.
    const Atlas atlases[] = {
        {0, {{1, kSlot}, {7, kSlot}, {8, PatternAtlas::kPageSize}, {49, PatternAtlas::kPageSize}}},
        {33,
         {{1, kSlot},
          {7, kSlot},
          {8, 5 * kSlot},
          {35, 5 * kSlot},
          {36, PatternAtlas::kPageSize},
          {49, PatternAtlas::kPageSize}}},
    };
    for (const Atlas& a : atlases) {
        PatternAtlas atlas;
        if (a.reserved > 0) atlas.Reserve(a.reserved, kPattern);
        int placed = 0;
        const Texture* firstPage = nullptr;
        for (const Case& c : a.cases) {
            PatternAtlas::Place last;
            for (; placed < c.placed; ++placed) last = atlas.PlaceOf(*patterns[placed]);
            atlas.Flush();
            EXPECT_EQ(last.page->Width(), PatternAtlas::kPageSize)
                << a.reserved << ", " << c.placed;
            EXPECT_EQ(last.page->Height(), c.pageHeight) << a.reserved << ", " << c.placed;
            // The first pattern's place follows its page as it grows, at the same texels.
            const PatternAtlas::Place first = atlas.PlaceOf(*patterns[0]);
            EXPECT_EQ(first.page, last.page) << a.reserved << ", " << c.placed;
            EXPECT_EQ(first.x, PatternAtlas::kBorder);
            EXPECT_EQ(first.y, PatternAtlas::kBorder);
            firstPage = first.page;
        }
        const PatternAtlas::Place second = atlas.PlaceOf(*patterns[49]);
        atlas.Flush();
        EXPECT_NE(second.page, firstPage) << a.reserved;
        EXPECT_EQ(second.page->Height(), kSlot) << a.reserved;
    }
}

// The accessories' pictures are larger than the coats. Each size keeps to rows of its own,
// so the coats and pictures reserved for fit the page's reserve whatever order they come in.
TEST(PatternAtlas, TwoSizesReservedFitTheReserveInAnyOrder) {
    test::Gl();
    constexpr int kPicture = 176;
    constexpr int kCoats = 33, kPictures = 5;
    std::vector<std::shared_ptr<Texture>> coats, pictures;
    const std::uint8_t rgba[4] = {9, 9, 9, 255};
    for (int i = 0; i < kCoats; ++i) coats.push_back(Pattern(0, 0, static_cast<std::uint8_t>(i)));
    for (int i = 0; i < kPictures; ++i) pictures.push_back(test::Solid(rgba, kPicture));
    // 33 coats in five rows of seven, five pictures in one row of five.
    const int reserve = 5 * kSlot + (kPicture + 2 * PatternAtlas::kBorder);
    const char* const orders[] = {"coats first", "pictures first", "taken in turn"};
    for (const char* order : orders) {
        std::vector<const Texture*> tiles;
        const std::string how = order;
        if (how == "coats first" || how == "taken in turn") {
            for (int i = 0; i < kCoats; ++i) {
                tiles.push_back(coats[i].get());
                if (how == "taken in turn" && i < kPictures) tiles.push_back(pictures[i].get());
            }
            if (how == "coats first")
                for (const auto& p : pictures) tiles.push_back(p.get());
        } else {
            for (const auto& p : pictures) tiles.push_back(p.get());
            for (const auto& c : coats) tiles.push_back(c.get());
        }
        PatternAtlas atlas;
        atlas.Reserve(kCoats, kPattern);
        atlas.Reserve(kPictures, kPicture);
        atlas.Reserve(kCoats, kPattern);  // asked again: the same room
        for (const Texture* tile : tiles) atlas.PlaceOf(*tile);
        atlas.Flush();
        std::vector<PatternAtlas::Place> places;  // on the page as it is now
        for (const Texture* tile : tiles) places.push_back(atlas.PlaceOf(*tile));
        for (std::size_t a = 0; a < places.size(); ++a) {
            const PatternAtlas::Place& p = places[a];
            EXPECT_EQ(p.page, places[0].page) << order << " " << a;
            EXPECT_LE(p.y + p.height + PatternAtlas::kBorder, reserve) << order << " " << a;
            for (std::size_t b = 0; b < a; ++b) {
                const PatternAtlas::Place& q = places[b];
                const bool apart = p.x >= q.x + q.width || q.x >= p.x + p.width ||
                                   p.y >= q.y + q.height || q.y >= p.y + p.height;
                EXPECT_TRUE(apart) << order << ": tiles " << a << " and " << b << " overlap";
            }
        }
        EXPECT_EQ(places[0].page->Height(), reserve) << order;
    }
}

// A 200 x 100 target seeing 20 x 10 units; cats of one unit, all fur.
class PatternPageGrowth : public ::testing::Test {
protected:
    PatternPageGrowth()
        : batch_(test::Gl().shaders),
          target_(200, 100),
          cat_(test::Solid(test::kWhite, 8), {0, 0, 8, 8}, {0, 0}, 8.0f,
               test::Solid(test::kWhite, 8)) {
        camera_.SetScreenSize(200, 100);
        camera_.SetPosition({10, 5});
    }

    /// Draws each coat on a cat at (i mod 20, i / 20) in one batch, and reads the target.
    test::Readback DrawCats(const std::vector<Material>& coats) {
        target_.Clear(Color{0, 0, 0, 1});
        batch_.Begin(camera_.ViewProjection());
        for (std::size_t i = 0; i < coats.size(); ++i) {
            const Vec2 at{static_cast<float>(i % 20), static_cast<float>(i / 20)};
            batch_.SubmitSprite(cat_, Affine2D::Compose(at, 0, {1, 1}), Color::White(), false,
                                false, &coats[i], {});
        }
        batch_.End();
        return test::Readback(target_);
    }

    /// One cat as wide as the target in `pattern` (none: the batcher's white tile) at
    /// `scale`, so that a tile spans many pixels and the filtered seams read its border.
    std::vector<std::uint8_t> DrawWideCat(const std::shared_ptr<Texture>& pattern, float scale) {
        Material coat = test::Gl().shaders.CreatureMaterial();
        if (pattern) coat.SetTexture("_PatternTex", pattern);
        coat.SetFloat("_PatternScale", scale);
        target_.Clear(Color{0, 0, 0, 1});
        batch_.Begin(camera_.ViewProjection());
        batch_.SubmitSprite(cat_, Affine2D::Compose({0, 0}, 0, {20, 20}), Color::White(), false,
                            false, &coat, {});
        batch_.End();
        return test::Readback(target_).Rgba();
    }

    Camera2D camera_;
    SpriteBatch batch_;
    RenderTexture target_;
    Sprite cat_;
};

TEST_F(PatternPageGrowth, CatsKeepTheirCoatsInTheFrameThePageGrowsAndAfter) {
    constexpr int kCoats = 30;
    auto colour = [](std::size_t i) {
        return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(40 + 7 * i),
                                           static_cast<std::uint8_t>(250 - 8 * i), 100, 255};
    };
    std::vector<Material> coats;
    for (std::size_t i = 0; i < kCoats; ++i) {
        const auto c = colour(i);
        Material coat = test::Gl().shaders.CreatureMaterial();
        coat.SetTexture("_PatternTex", Pattern(c[0], c[1], c[2]));
        coats.push_back(coat);
    }
    auto showsCoats = [&](const test::Readback& pixels, std::size_t cats) {
        for (std::size_t i = 0; i < cats; ++i) {
            const int x = static_cast<int>(i % 20) * 10 + 5, y = static_cast<int>(i / 20) * 10 + 5;
            EXPECT_TRUE(pixels.Is(x, y, colour(i % kCoats).data(), 2)) << "cat " << i;
        }
    };
    // The first frame: one row. The second: the first coat again before and after 29 new
    // ones, which grow the page while the quads come. The third: every coat found
    // through the places kept, on the page as it grew.
    SCOPED_TRACE("one coat");
    showsCoats(DrawCats({coats[0]}), 1);
    std::vector<Material> crowd = coats;
    crowd.push_back(coats[0]);
    for (const char* frame : {"the frame of the growth", "the frame after"}) {
        SCOPED_TRACE(frame);
        showsCoats(DrawCats(crowd), crowd.size());
        // Every quad is drawn from the page as it grew: one page, one call.
        EXPECT_EQ(batch_.LastFrame().drawCalls, 1);
    }
}

TEST_F(PatternPageGrowth, AFilesTileSentAsTexelsLooksAsOneDrawnIntoItsSlot) {
    // The same texels twice: the shipped file, whose tile is built and sent from its decoded
    // texels, and a texture made of them, which is drawn into its slot through its own
    // wrapping. A tile 133 pixels across.
    const std::string file = std::string(WD_SOURCE_DIR) + "/assets/art/patterns/calico.png";
    const std::optional<Texture::Decoded> texels =
        Texture::Load(file, Texture::Wrap::Repeat)->TakeTexels();
    ASSERT_TRUE(texels);
    const auto fromFile = Texture::Load(file, Texture::Wrap::Repeat);
    const auto fromPixels = Texture::FromPixels(texels->width, texels->height, texels->texels.get(),
                                                Texture::Wrap::Repeat);
    const std::vector<std::uint8_t> sent = DrawWideCat(fromFile, 1.5f);
    EXPECT_EQ(fromFile->TexelWidth(), 0) << "the file's own texture stays off the GPU";
    const std::vector<std::uint8_t> copied = DrawWideCat(fromPixels, 1.5f);
    int apart = 0;
    for (std::size_t i = 0; i < sent.size(); ++i)
        if (std::abs(sent[i] - copied[i]) > 1) ++apart;
    EXPECT_EQ(apart, 0);
}

// A cat without a coat wears the batcher's white tile, sent as texels it hands over; a cat in
// a white coat made from pixels has its tile drawn in. They look the same.
TEST_F(PatternPageGrowth, TheWhiteTileSentAsTexelsLooksAsOneDrawnIn) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    const auto whiteCoat = Texture::FromPixels(1, 1, white, Texture::Wrap::Repeat);
    EXPECT_EQ(DrawWideCat(nullptr, 1.5f), DrawWideCat(whiteCoat, 1.5f));
}

}  // namespace
}  // namespace wd
