/*
 * Writes small PNGs and text manifests into a temporary folder, loads them through SpriteAtlas and
 * Texture, and checks the sprites, error messages and pixels that come back. Images have to be on
 * disk before the manifest naming them is loaded, so the tests call the PNG helper first. Failure
 * cases go through a helper that turns an exception into its message, which is then searched for
 * the expected words.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "RenderTestGl.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteBatch.h"
#include "tests/support/TempFolder.h"

namespace wd {
namespace {

class TextureAtlasTest : public ::testing::Test {
protected:
    TextureAtlasTest() { test::Gl(); }

    std::string Png(const std::string& name, int w, int h) {
        const std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, 200);
        const std::string path = (dir_ / name).string();
        stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4);
        return path;
    }
    // Each call overwrites the same sprites.txt. The unnamed stream closes at the end of its
    // statement, so the text is on disk before the path is returned.
    std::string Manifest(const std::string& text) {
        const std::string path = (dir_ / "sprites.txt").string();
        std::ofstream(path) << text;
        return path;
    }
    // Gives an empty string when nothing was thrown, so a search for expected words then fails.
    // Exceptions not derived from std::runtime_error pass through to the test.
    static std::string ErrorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }

    test::TempFolder folder_;
    // Refers into folder_, so it must stay declared after it: members are initialised in
    // declaration order.
    const std::filesystem::path& dir_ = folder_.Path();
};

TEST_F(TextureAtlasTest, LoadsEachSheetOnceAndFindsItsMask) {
    Png("cats.png", 64, 32);
    // No manifest line names the mask; it is found by its file name beside cats.png and is not
    // counted as a sheet.
    Png("cats.mask.png", 64, 32);
    Png("items.png", 16, 16);
    const std::string manifest = Manifest(
        "neko_0 cats.png 0 0 32 32 0.5 0 32\n"
        "neko_1 cats.png 32 0 32 32 0.5 0 32\n"
        "key items.png 0 8 16 8 0 0 16\n");
    const SpriteAtlas atlas = SpriteAtlas::Load(manifest);
    EXPECT_EQ(atlas.SheetCount(), 2);
    const Sprite* n0 = atlas.Find("neko_0");
    const Sprite* n1 = atlas.Find("neko_1");
    const Sprite* key = atlas.Find("key");
    ASSERT_TRUE(n0 && n1 && key);
    EXPECT_EQ(&n0->GetTexture(), &n1->GetTexture());
    EXPECT_NE(n0->Mask(), nullptr);
    EXPECT_EQ(n0->Mask(), n1->Mask());
    EXPECT_EQ(key->Mask(), nullptr);
    EXPECT_EQ(atlas.Find("dog"), nullptr);
    // One unit wide, pivot at the bottom centre.
    EXPECT_FLOAT_EQ(n1->LocalMin().x, -0.5f);
    EXPECT_FLOAT_EQ(n1->LocalMax().y, 1.0f);
    // The rect starts at texel 32 of a sheet 64 wide: 32 / 64 = 0.5.
    EXPECT_FLOAT_EQ(n1->UvMin().x, 0.5f);
    // The key's rect is the bottom half of its sheet: v runs from 1 (bottom) to 0.5.
    EXPECT_FLOAT_EQ(key->UvMin().y, 1.0f);
    EXPECT_FLOAT_EQ(key->UvMax().y, 0.5f);
    EXPECT_FLOAT_EQ(key->LocalMax().x, 1.0f);
    EXPECT_FLOAT_EQ(key->LocalMax().y, 0.5f);
}

TEST_F(TextureAtlasTest, ErrorsNameTheManifestLine) {
    Png("cats.png", 64, 32);
    struct Case {
        const char* manifest;
        const char* expected;
    };
    const Case cases[] = {
        {"# a\nneko cats.png 40 0 32 32 0.5 0 32\n",
         "sprites.txt:2: rect of 'neko' lies outside cats.png (64x32)"},
        {"neko cats.png 0 0 32 32 0.5 0 32\ndog dogs.png 0 0 8 8 0 0 8\n",
         "sprites.txt:2: cannot load image"},
    };
    for (const Case& c : cases) {
        const std::string message = ErrorOf([&] { SpriteAtlas::Load(Manifest(c.manifest)); });
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
    EXPECT_NE(ErrorOf([&] {
                  SpriteAtlas::Load(Manifest("dog dogs.png 0 0 8 8 0 0 8\n"));
              }).find("dogs.png"),
              std::string::npos);
}

TEST_F(TextureAtlasTest, TextureErrorsNameTheFile) {
    std::ofstream((dir_ / "broken.png").string()) << "not a png";
    const std::string broken = (dir_ / "broken.png").string();
    EXPECT_NE(ErrorOf([&] { Texture::Load(broken); }).find(broken), std::string::npos);
    // 96 lies between 64 and 128, so this valid PNG is refused only for its Repeat wrap.
    const std::string pattern = Png("pattern.png", 96, 96);
    const std::string message = ErrorOf([&] { Texture::Load(pattern, Texture::Wrap::Repeat); });
    EXPECT_NE(message.find(pattern), std::string::npos) << message;
    EXPECT_NE(message.find("power-of-two"), std::string::npos) << message;
}

TEST_F(TextureAtlasTest, LoadedPixelsArePremultiplied) {
    const std::uint8_t halfRed[4] = {255, 0, 0, 128};
    const std::string path = (dir_ / "half.png").string();
    stbi_write_png(path.c_str(), 1, 1, 4, halfRed, 4);
    const std::shared_ptr<Texture> texture = Texture::Load(path);
    RenderTexture target(4, 4);
    target.Clear(Color::Clear());
    SpriteBatch batch(test::Gl().shaders);
    batch.Begin(Mat4::Ortho(0, 4, 0, 4));
    // One texel at 0.25 pixels per unit spans 4 units, filling the target from its corner.
    // Half-transparent red must arrive as 255 * 128 / 255 = 128.
    batch.SubmitSprite(Sprite(texture, {0, 0, 1, 1}, {0, 0}, 0.25f), Affine2D{}, Color::White(),
                       false, false, nullptr, {});
    batch.End();
    const std::uint8_t expected[4] = {128, 0, 0, 128};
    EXPECT_TRUE(test::Readback(target).Is(2, 2, expected, 2));
}

}  // namespace
}  // namespace wd
