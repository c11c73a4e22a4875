// The play field as a screen shows it, drawn the cheap way and the full way from the same seed
// and frames: sheets decoded at the screen's density against full-size ones, the background
// read nearest against linearly. The pictures agree but for what no one can see. And what the
// field's warm-up leaves on the GPU for play to draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "app/Options.h"
#include "app/Services.h"
#include "content/FolderTextures.h"
#include "content/GameAssets.h"
#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/SaveFolder.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/PatternAtlas.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureWarmer.h"
#include "tests/engine/render/RenderTestGl.h"
#include "tests/support/TempFolder.h"

namespace wd {
namespace {

/// The headless game's play field on a `width` x `height` screen after `frames` frames,
/// drawn with sheets kept at what `artTexelsPerUnit` makes of the screen (0: every texel).
class PlayField {
public:
    PlayField(float artTexelsPerUnit, int frames, int width = 540, int height = 960,
              const char* scene = content::kPlaySceneName) {
        test::Gl();
        app::Options options;
        options.headless = true;
        options.saveDir = save_.Path().string();
        options.screenWidth = width;
        options.screenHeight = height;
        options.lang = "en";
        options.seedGiven = true;
        options.seed = 7;
        app::SetUpEngine(engine, options, saveFolder_, WD_ASSET_DIR);
        engine.services().Find<DebugLog>()->SetEchoToStderr(false);
        renderer_ =
            &InstallRendering(engine, std::make_unique<Renderer>(), nullptr, artTexelsPerUnit);
        content::LoadFonts(engine, *renderer_);
        engine.StartScene(scene);
        for (int i = 0; i < frames; ++i) engine.RunFixedFrame();
    }
    test::Readback Shot() {
        const Screen screen = ScreenOf(engine);
        RenderTexture target(screen.width, screen.height);
        renderer_->RenderToTexture(engine, target);
        return test::Readback(target);
    }
    const Texture& Sheet(const char* sprite) {
        return content::AssetsOf(engine).SpriteNamed(sprite).GetTexture();
    }
    /// The texture the play field's background draws from.
    Texture& BackgroundTexture() {
        SceneObject* background = engine.Find("BackGround");
        return *background->GetComponent<SpriteRenderer>()->sprite()->SharedTexture();
    }

private:
    test::TempFolder save_;
    SaveFolder saveFolder_{save_.Path()};

public:
    Engine engine;

private:
    Renderer* renderer_ = nullptr;
};

struct Difference {
    double mean = 0;      ///< per channel, of 255
    double shareOff = 0;  ///< of pixels with a channel more than 32 apart
};

Difference Compare(const test::Readback& a, const test::Readback& b) {
    Difference d;
    const auto& p = a.Rgba();
    const auto& q = b.Rgba();
    long long sum = 0, off = 0;
    for (std::size_t i = 0; i < p.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 4; ++c) {
            const int delta = std::abs(p[i + c] - q[i + c]);
            sum += delta;
            worst = std::max(worst, delta);
        }
        off += worst > 32;
    }
    d.mean = static_cast<double>(sum) / static_cast<double>(p.size());
    d.shareOff = static_cast<double>(off) / static_cast<double>(p.size() / 4);
    return d;
}

TEST(SheetDensityShot, ThePlayFieldFromScreenDensitySheetsLooksAsFromFullSizeOnes) {
    const int frames = 240;  // cats walking, the first balloons in
    PlayField full(0, frames);
    const test::Readback wholeSheets = full.Shot();
    PlayField scaled(128, frames);
    const test::Readback screenSheets = scaled.Shot();

    const Texture& cats = scaled.Sheet("neko_stand_down_0");
    ASSERT_EQ(cats.TexelWidth(), 729) << "the screen shows 96 of the art's 128 texels a unit";
    ASSERT_EQ(full.Sheet("neko_stand_down_0").TexelWidth(), cats.Width());

    const Difference d = Compare(wholeSheets, screenSheets);
    EXPECT_LT(d.mean, 1.0);
    EXPECT_LT(d.shareOff, 0.005);

    // The measure tells a moved picture from the same one.
    PlayField later(0, frames + 30);
    const Difference moved = Compare(wholeSheets, later.Shot());
    EXPECT_GT(moved.shareOff, 10 * d.shareOff + 0.001);
}

TEST(BackgroundSampling, IsNearestOnlyWhereThePictureLandsTexelForPixel) {
    struct Case {
        int width, height;
        Texture::Sampling expected;
        const char* why;
    };
    const Case cases[] = {
        {540, 960, Texture::Sampling::Nearest, "the picture decoded at the screen's size"},
        {720, 1600, Texture::Sampling::Nearest, "a tall phone: decoded as tall, its sides cut"},
        {1080, 1920, Texture::Sampling::Nearest, "the picture's own size"},
        {541, 960, Texture::Sampling::Nearest, "decoded as wide, two rows cut, one at each end"},
        {600, 1000, Texture::Sampling::Linear, "67 rows cut: the texels half a pixel off"},
        {1200, 1600, Texture::Sampling::Linear, "a tablet: the file is shown larger than it is"},
    };
    for (const Case& c : cases) {
        PlayField field(128, 2, c.width, c.height);
        EXPECT_EQ(field.BackgroundTexture().GetSampling(), c.expected)
            << c.width << "x" << c.height << ": " << c.why;
    }

    // Already before the first frame fits it: the warm-up draws with what play will use.
    PlayField unfitted(128, 0);
    EXPECT_EQ(unfitted.BackgroundTexture().GetSampling(), Texture::Sampling::Nearest);

    // A window dragged larger stretches the picture it has until it is decoded again.
    PlayField resized(128, 2);
    Screen& screen = *resized.engine.services().Find<Screen>();
    screen.width = 600;
    screen.height = 1066;
    resized.engine.RunFixedFrame();
    EXPECT_EQ(resized.BackgroundTexture().GetSampling(), Texture::Sampling::Linear);
}

TEST(BackgroundSampling, NearestDrawsTheFieldAsLinearDoes) {
    PlayField field(128, 60);
    Texture& background = field.BackgroundTexture();
    ASSERT_EQ(background.GetSampling(), Texture::Sampling::Nearest);
    const test::Readback nearest = field.Shot();
    background.SetSampling(Texture::Sampling::Linear);
    const test::Readback linear = field.Shot();

    const Difference d = Compare(nearest, linear);
    EXPECT_LT(d.mean, 0.1);
    EXPECT_LT(d.shareOff, 0.0005);
}

/// Every sheet play draws is on the GPU with its mask, the background at the screen's size too,
/// and the two kinds of sheet play shows another way are not; every coat and accessory picture
/// is on one pattern page, which grew to the room kept for them, not to square, so that no
/// coat met later in play makes it grow in a frame of play.
void ExpectEverySheetOfPlaySent(PlayField& field) {
    struct Case {
        const char* sprite;
        bool onGpu;
    };
    const Case cases[] = {
        {"neko_stand_down_0", true},
        {"nekobig_stand_down_0", true},
        {"dog_stand_down_0", true},
        {"rabbit_stand_down_0", true},
        {"penguin_stand_down_0", true},
        {"fox_stand_down_0", true},
        {"ribbon", true},
        {"balloon_pink", true},
        {"balloon_big_lilac", true},
        {"balloon_accessory_heart", true},
        {"mark_new", true},
        {"ui_panel", true},
        // Shown as a picture of the screen's size (4.7 MB of texels at the sheet's scale).
        {"background", false},
        // Copied into the creatures' pattern atlas from their own textures.
        {"pattern_calico", false},
        {"pattern_plain", false},
    };
    for (const Case& c : cases) {
        const Sprite& sprite = content::AssetsOf(field.engine).SpriteNamed(c.sprite);
        EXPECT_EQ(sprite.GetTexture().TexelWidth() > 0, c.onGpu) << c.sprite;
        if (sprite.Mask()) {
            EXPECT_GT(sprite.Mask()->TexelWidth(), 0) << c.sprite << "'s mask";
        }
    }
    EXPECT_GT(field.BackgroundTexture().TexelWidth(), 0);

    content::GameAssets& assets = content::AssetsOf(field.engine);
    std::vector<std::shared_ptr<Texture>> coats = content::NekoPatterns(assets);
    for (auto& coat : content::OtherAnimalPatterns(assets)) coats.push_back(coat);
    for (auto& picture : content::AccessoryPictures(assets)) coats.push_back(picture);
    PatternAtlas& patterns = field.engine.services().Find<Renderer>()->batch().patterns();
    const Texture* page = patterns.PlaceOf(*coats.front()).page;
    for (const auto& coat : coats) EXPECT_EQ(patterns.PlaceOf(*coat).page, page);
    EXPECT_LT(page->Height(), PatternAtlas::kPageSize);
}

TEST(PlayFieldWarmUp, SendsEverySheetPlayDrawsAndNoneItShowsAnotherWay) {
    PlayField field(128, 1);
    const auto* warmer = field.engine.Find("TextureWarmer")->GetComponent<TextureWarmer>();
    // Frames a millisecond apart, the decoding running beside them, for some seconds at most.
    for (int frame = 0; frame < 10000 && !warmer->done(); ++frame) {
        field.engine.RunFixedFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(warmer->done());
    ExpectEverySheetOfPlaySent(field);
}

// Started with the logo, the play field finds every picture on the GPU when it takes over: the
// fade into play, the title and play send nothing themselves. Frames a display's refresh apart,
// as the logo's seconds pass for a player.
TEST(LogoWarmUp, SendsEverySheetPlayDrawsBeforeThePlayFieldTakesOver) {
    PlayField field(128, 0, 540, 960, content::kBootSceneName);
    for (int frame = 0; frame < 600 && !field.engine.Find("ControlSequence", true); ++frame) {
        field.engine.RunFixedFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    ASSERT_NE(field.engine.Find("ControlSequence", true), nullptr) << "the play field never came";
    ExpectEverySheetOfPlaySent(field);
}

}  // namespace
}  // namespace wd
