// Warming gets sheets decoded (off the main thread), uploaded and drawn once before play.
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "SceneRenderFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureWarmer.h"

namespace wd {
namespace {

class TextureWarmerTest : public test::SceneRenderFixture {
protected:
    TextureWarmer& Warmer() {
        Scene& s = Start();
        return s.CreateObject("Warm").AddComponent<TextureWarmer>();
    }
    /// Frames until the warmer is done, a millisecond apart (decoding runs beside them);
    /// false if it is not done within some seconds.
    bool RunUntilDone(TextureWarmer& warmer) {
        for (int i = 0; i < 10000 && !warmer.done(); ++i) {
            engine.RunFixedFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return warmer.done();
    }
    const std::string art = std::string(WD_SOURCE_DIR) + "/assets/art/";
};

TEST_F(TextureWarmerTest, SheetMaskAndPatternAreReadyAndDrawAsLoadedOnDemand) {
    const auto sheet = Texture::Load(art + "neko.png");
    const auto mask = Texture::Load(art + "neko.mask.png");
    const auto pattern = Texture::Load(art + "patterns/calico.png", Texture::Wrap::Repeat);
    const Sprite cat(sheet, {2, 2, 192, 192}, {0.5f, 0.5f}, 64.0f, mask);
    Material coat = renderer->shaders().CreatureMaterial();
    coat.SetTexture("_PatternTex", pattern);

    TextureWarmer& warmer = Warmer();
    warmer.Add(cat, &coat);
    ASSERT_TRUE(RunUntilDone(warmer));
    EXPECT_FALSE(sheet->PendingDecoding());
    EXPECT_FALSE(mask->PendingDecoding());
    // The pattern went into the creatures' atlas without a GPU copy of its own: a cat in
    // that coat draws as one in a pattern never warmed, and its texture stays without texels.
    EXPECT_EQ(pattern->TexelWidth(), 0);
    Material coldCoat = renderer->shaders().CreatureMaterial();
    coldCoat.SetTexture("_PatternTex",
                        Texture::Load(art + "patterns/calico.png", Texture::Wrap::Repeat));
    EXPECT_EQ(DrawnAlone(cat, &coat), DrawnAlone(cat, &coldCoat));
    EXPECT_EQ(pattern->TexelWidth(), 0);

    // The warmed sheet draws exactly as the same file decoded at its first draw.
    const Sprite cold(Texture::Load(art + "neko.png"), {2, 2, 192, 192}, {0.5f, 0.5f}, 64.0f);
    const Sprite warm(sheet, {2, 2, 192, 192}, {0.5f, 0.5f}, 64.0f);
    EXPECT_EQ(DrawnAlone(warm), DrawnAlone(cold));
}

TEST_F(TextureWarmerTest, ALargeSheetGoesUpABandAFrameAndADrawMidwayGetsTheWholePicture) {
    // 972 x 1166 texels: five bands of at most 512 x 512 texels' worth of rows.
    const auto sheet = Texture::Load(art + "neko.png");
    const Sprite lower(sheet, {2, 974, 192, 192}, {0.5f, 0.5f}, 64.0f);  // in the last band
    const Sprite cold(Texture::Load(art + "neko.png"), {2, 974, 192, 192}, {0.5f, 0.5f}, 64.0f);
    TextureWarmer& warmer = Warmer();
    warmer.Add(Sprite(sheet, {2, 2, 192, 192}, {0.5f, 0.5f}, 64.0f));
    for (int i = 0; i < 10000 && !warmer.uploading(); ++i) {
        engine.RunFixedFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(warmer.uploading());
    int bands = 1;  // the frame that took the texels uploaded the first
    for (; warmer.uploading() && bands < 3; ++bands) engine.RunFixedFrame();
    ASSERT_TRUE(sheet->PendingDecoding()) << "uploaded in " << bands << " frames";

    // Drawn with bands still to come: the rows not yet up are not left empty.
    EXPECT_EQ(DrawnAlone(lower), DrawnAlone(cold));
    ASSERT_TRUE(RunUntilDone(warmer));
    EXPECT_EQ(DrawnAlone(lower), DrawnAlone(cold));
}

TEST_F(TextureWarmerTest, AFileThatDoesNotDecodeIsPassedOverAndReportedAtItsDraw) {
    // A PNG whole when it was loaded (a damaged one stops the start), its pixels cut off on
    // the disk before they are decoded.
    const std::string whole = ::testing::TempDir() + "wd-whole.png";
    const std::string cut = ::testing::TempDir() + "wd-cut.png";
    const std::vector<std::uint8_t> pixels(64 * 64 * 4, 200);
    ASSERT_TRUE(Screenshot::WritePng(whole, 64, 64, pixels));
    ASSERT_TRUE(Screenshot::WritePng(cut, 64, 64, pixels));
    const auto broken = Texture::Load(cut);
    const auto fine = Texture::Load(whole);
    std::ifstream in(whole, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(cut, std::ios::binary | std::ios::trunc) << bytes.substr(0, 60);

    TextureWarmer& warmer = Warmer();
    warmer.Add(Sprite(broken, {0, 0, 64, 64}, {0.5f, 0.5f}, 64.0f));
    warmer.Add(Sprite(fine, {0, 0, 64, 64}, {0.5f, 0.5f}, 64.0f));
    ASSERT_TRUE(RunUntilDone(warmer));
    EXPECT_FALSE(fine->PendingDecoding());
    EXPECT_NE(broken->Handle(), 0u) << "a broken file draws as an empty texture";
}

}  // namespace
}  // namespace wd
