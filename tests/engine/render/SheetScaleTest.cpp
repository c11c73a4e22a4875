// Sheets kept at the screen's density: fewer texels, the same sprites. What a sprite is in
// the world and on its sheet does not move; what is not a sheet keeps every texel; a scale
// that grows decodes a sheet again; shrinking averages exactly what each texel covers; a
// PNG read a row at a time gives stb_image's texels for every kind of file.
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <string>
#include <vector>

#include "SceneRenderFixture.h"
#include "engine/render/RowShrinker.h"
#include "engine/render/SpriteAtlas.h"

namespace wd {
namespace {

class SheetScaleTest : public test::SceneRenderFixture {
protected:
    ~SheetScaleTest() override { Texture::SetSheetScale(1); }
    const std::string art = std::string(WD_SOURCE_DIR) + "/assets/art/";
};

TEST_F(SheetScaleTest, SpritesKeepTheirWorldSizeAndTextureCoordinates) {
    const SpriteAtlas whole = SpriteAtlas::Load(art + "sprites.txt");
    Texture::SetSheetScale(0.75f);
    const SpriteAtlas scaled = SpriteAtlas::Load(art + "sprites.txt");
    for (const std::string& name : whole.Names()) {
        const Sprite& a = *whole.Find(name);
        const Sprite& b = *scaled.Find(name);
        EXPECT_EQ(a.LocalMin(), b.LocalMin()) << name;
        EXPECT_EQ(a.LocalMax(), b.LocalMax()) << name;
        EXPECT_EQ(a.UvMin(), b.UvMin()) << name;
        EXPECT_EQ(a.UvMax(), b.UvMax()) << name;
    }
    const Sprite& cat = *scaled.Find("neko_stand_down_0");
    cat.GetTexture().Preload();
    cat.Mask()->Preload();
    EXPECT_EQ(cat.GetTexture().Width(), 972);
    EXPECT_EQ(cat.GetTexture().TexelWidth(), 729);
    EXPECT_EQ(cat.GetTexture().TexelHeight(), 875);
    EXPECT_EQ(cat.Mask()->TexelWidth(), 729) << "a fur mask keeps its sheet's layout";
    EXPECT_EQ(cat.Mask()->TexelHeight(), 875);
}

TEST_F(SheetScaleTest, PatternsWholePicturesAndScreenPicturesKeepTheirSize) {
    Texture::SetSheetScale(0.5f);
    struct Case {
        const char* what;
        std::shared_ptr<Texture> texture;
        int texelWidth;
    };
    const Case cases[] = {
        {"repeating pattern", Texture::Load(art + "patterns/calico.png", Texture::Wrap::Repeat),
         128},
        {"whole picture", Texture::LoadWhole(art + "accessories/ribbon.png"), 176},
        {"screen picture", Texture::LoadShrunk(art + "background.png", 4000, 960), 540},
    };
    for (const Case& c : cases) {
        c.texture->Preload();
        EXPECT_EQ(c.texture->TexelWidth(), c.texelWidth) << c.what;
    }
}

TEST_F(SheetScaleTest, AScaleThatGrowsDecodesTheSheetAgainAndOneThatShrinksDoesNot) {
    Texture::SetSheetScale(0.5f);
    const auto sheet = Texture::Load(art + "props.png");
    const Sprite box(sheet, {358, 2, 176, 176}, {0.5f, 0.5f}, 176.0f);
    const std::vector<std::uint8_t> coarse = DrawnAlone(box);
    EXPECT_EQ(sheet->TexelWidth(), 268);

    Texture::SetSheetScale(1);  // a window made larger
    EXPECT_TRUE(sheet->PendingDecoding());
    const std::vector<std::uint8_t> fine = DrawnAlone(box);
    EXPECT_EQ(sheet->TexelWidth(), 536);
    EXPECT_EQ(fine,
              DrawnAlone(Sprite(Texture::Load(art + "props.png"), box.Rect(), box.Pivot(), 176.0f)))
        << "decoded again, it draws as loaded at that scale";
    EXPECT_NE(fine, coarse);

    Texture::SetSheetScale(0.6f);  // and smaller again: what it holds still serves
    EXPECT_FALSE(sheet->PendingDecoding());
    EXPECT_EQ(DrawnAlone(box), fine);
}

TEST_F(SheetScaleTest, TexelsDecodedAheadForASmallerScaleAreReplacedAtTheirFirstUse) {
    Texture::SetSheetScale(0.5f);
    const auto sheet = Texture::Load(art + "fx.png");
    sheet->DecodeAhead();
    Texture::SetSheetScale(0.75f);
    sheet->Handle();
    EXPECT_EQ(sheet->TexelWidth(), 366);
    EXPECT_FALSE(sheet->PendingDecoding());
}

TEST(RowShrinker, EachTexelIsTheMeanOfTheAreaItCovers) {
    struct Case {
        const char* what;
        int fromW, fromH, toW, toH;
        std::vector<std::uint8_t> from, to;
    };
    const Case cases[] = {
        {"the same size", 2, 2, 2, 2, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"halved", 4, 1, 2, 1, {0, 100, 200, 40}, {50, 120}},
        // Three texels into two: the middle one lends half of itself to each.
        {"three into two across", 3, 1, 2, 1, {0, 90, 180}, {30, 150}},
        {"three into two down", 1, 3, 1, 2, {0, 90, 180}, {30, 150}},
        {"a square into one texel", 3, 3, 1, 1, {9, 9, 9, 0, 0, 0, 90, 90, 90}, {33}},
        // A hard edge after two texels of six falls inside the second of four: that one
        // shows it by how much of it lies on either side.
        {"an edge", 6, 1, 4, 1, {0, 0, 240, 240, 240, 240}, {0, 160, 240, 240}},
    };
    for (const Case& c : cases) {
        RowShrinker shrinker(c.fromW, c.fromH, c.toW, c.toH, 1);
        for (int y = 0; y < c.fromH; ++y) shrinker.Add(c.from.data() + y * c.fromW);
        const Texture::Pixels out = shrinker.Take();
        EXPECT_EQ(std::vector<std::uint8_t>(out.get(), out.get() + c.to.size()), c.to) << c.what;
    }
}

TEST_F(SheetScaleTest, APngReadRowByRowHasStbImagesTexelsWhateverItHolds) {
    // Grey, grey and alpha, RGB and RGBA files of the same picture with see-through parts.
    const int w = 6, h = 5;
    for (const int channels : {1, 2, 3, 4}) {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * channels);
        for (std::size_t i = 0; i < px.size(); ++i)
            px[i] = static_cast<std::uint8_t>((i * 53 + (i % channels) * 97) % 256);
        const std::string path =
            ::testing::TempDir() + "wd-kind-" + std::to_string(channels) + ".png";
        ASSERT_TRUE(stbi_write_png(path.c_str(), w, h, channels, px.data(), w * channels));
        int sw = 0, sh = 0, n = 0;
        stbi_uc* rgba = stbi_load(path.c_str(), &sw, &sh, &n, 4);
        ASSERT_NE(rgba, nullptr);
        const auto direct = Texture::FromPixels(sw, sh, rgba);
        stbi_image_free(rgba);
        const auto rows = Texture::Load(path);
        const PixelRect all{0, 0, w, h};
        EXPECT_EQ(DrawnAlone(Sprite(rows, all, {0.5f, 0.5f}, 6.0f)),
                  DrawnAlone(Sprite(direct, all, {0.5f, 0.5f}, 6.0f)))
            << channels << " channels";
    }
}

}  // namespace
}  // namespace wd
