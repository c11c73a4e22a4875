// The play field as a 540 x 960 screen shows it, drawn once from sheets decoded at the
// screen's density and once from full-size sheets, the same seed and frames: the pictures
// agree but for the softening no one can see.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/Options.h"
#include "app/Services.h"
#include "content/GameAssets.h"
#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/SaveFolder.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderTestGl.h"
#include "tests/support/TempFolder.h"

namespace wd {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

/// The headless game's play field after `frames` frames, drawn with sheets kept at what
/// `artTexelsPerUnit` makes of the screen (0: every texel).
class PlayField {
public:
    PlayField(float artTexelsPerUnit, int frames) {
        test::Gl();
        app::Options options;
        options.headless = true;
        options.saveDir = save_.Path().string();
        options.screenWidth = kWidth;
        options.screenHeight = kHeight;
        options.lang = "en";
        options.seedGiven = true;
        options.seed = 7;
        app::SetUpEngine(engine, options, saveFolder_, WD_ASSET_DIR);
        engine.services().Find<DebugLog>()->SetEchoToStderr(false);
        renderer_ =
            &InstallRendering(engine, std::make_unique<Renderer>(), nullptr, artTexelsPerUnit);
        content::LoadFonts(engine, *renderer_);
        engine.StartScene(content::kPlaySceneName);
        for (int i = 0; i < frames; ++i) engine.RunFixedFrame();
    }
    test::Readback Shot() {
        RenderTexture target(kWidth, kHeight);
        renderer_->RenderToTexture(engine, target);
        return test::Readback(target);
    }
    const Texture& Sheet(const char* sprite) {
        return content::AssetsOf(engine).SpriteNamed(sprite).GetTexture();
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

}  // namespace
}  // namespace wd
