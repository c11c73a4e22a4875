/*
 * Builds a miniature boot scene in code, runs it frame by frame on the world's clock, and checks
 * when the play scene starts loading, when the logo hands over to it, and when the kept object
 * goes away. Other tests check the logo's fitted scale, the loading text, the render texture's
 * size and the numbers written into the fade material. BuildParts is registered as the "Boot"
 * scene's builder and hands back references to the parts, so a test reads them only after
 * StartScene. The timing test samples the running scene through Watch, which notes the first
 * moment of each event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "BootWorld.h"
#include "engine/render/FadeShader.h"
#include "engine/render/RenderTexture.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SpriteAttachment.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/control/LogoAnim.h"
#include "game/control/LogoFadeout.h"

namespace wd::game {
namespace {

// One simulated frame. The timing bounds are given in frames because an event can only be seen at
// a frame's end, not at its exact second.
constexpr double kFrame = 1.0 / 60.0;

/// A logo 4 units wide: one card on one bone.
std::shared_ptr<const SkeletonData> CardLogo() {
    auto data = std::make_shared<SkeletonData>("card");
    const int root = data->AddBone({"root", -1});
    const int slot = data->AddSlot({"card", root, "card"});
    // 400 x 100 pixels at 100 pixels a unit make a card of 4 x 1 units. The expected scales below
    // are worked out from those two sizes.
    auto sprite = std::make_shared<Sprite>(Texture::Blank(400, 100), PixelRect{0, 0, 400, 100},
                                           Vec2{0.5f, 0.5f}, 100.0f);
    data->AddAttachment(slot, "card", std::make_shared<SpriteAttachment>(sprite));
    return data;
}

/// The boot scene's working parts, laid out as the real one lays them out.
struct BootParts {
    Ref<SkeletonAnimation> logo;
    Ref<LogoAnim> anim;
    Ref<LogoFadeout> fadeout;
    Ref<Text> text;
    Ref<Image> image;
};

// Wires the components to each other as well as creating them, so the result can run without
// further setup. A null `fadeMaterial` will do for tests that don't look at the fade's material
// values.
BootParts BuildParts(Scene& s, float speed, std::shared_ptr<const Material> fadeMaterial) {
    BootParts p;
    SceneObject& cam = s.CreateObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().SetMain(true);
    SceneObject& logoObj = s.CreateObject("Logo");
    // The uneven z lets a test tell that fitting the logo changes x and y but leaves z at 3.
    logoObj.transform().SetLocalScale({1, 1, 3});
    SkeletonAnimation& logo = logoObj.AddComponent<SkeletonAnimation>();
    logo.SetSkeletonData(CardLogo());
    logo.SetTimeScale(speed);
    SceneObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& textObj = s.CreateObject("LoadingText", &canvas);
    textObj.AddComponent<RectTransform>();
    Text& text = textObj.AddComponent<Text>();
    // Any text but the expected one: finding "Loading: 0.00" after a frame proves that LogoAnim
    // wrote it.
    text.SetText("authored placeholder");

    SceneObject& fade = s.CreateObject("LogoFade");
    LogoAnim& anim = fade.AddComponent<LogoAnim>();
    LogoFadeout& fadeout = fade.AddComponent<LogoFadeout>();
    fadeout.renderCamera = &s.CreateObject("RenderCamera", &fade).AddComponent<Camera>();
    SceneObject& fadeCanvas = s.CreateObject("FadeCanvas", &fade);
    fadeCanvas.AddComponent<Canvas>();
    SceneObject& imageObj = s.CreateObject("FadeImage", &fadeCanvas);
    imageObj.AddComponent<RectTransform>();
    Image& image = imageObj.AddComponent<Image>();
    image.SetMaterial(std::move(fadeMaterial));
    // The picture starts hidden, so a test that finds it active knows that CreateTexture showed
    // it.
    imageObj.SetActive(false);
    fadeout.fadeImage = &image;
    anim.skeletonAnimation = &logo;
    anim.logoFadeout = &fadeout;
    anim.debugText = &text;
    p = {&logo, &anim, &fadeout, &text, &image};
    return p;
}

struct Moments {
    // Times in seconds of the world's clock. -1 means not seen yet, which also makes the
    // lower-bound checks fail if an event never comes.
    double loadStarted = -1, captured = -1, playGroundActive = -1, keptObjectGone = -1;
    // Starts true and can only be cleared, so one early activation in the whole run is enough to
    // fail the test.
    bool heldUntilCapture = true;
};

// Runs the world up to `until` and samples it through the callback. Each time is written once,
// guarded by its -1, so later samples can't overwrite the first sighting.
Moments Watch(test::BootWorld& world, const BootParts& parts, double until) {
    Moments m;
    world.RunUntil(until, [&] {
        const double now = world.now();
        // Fetched anew for each sample and tested for null, because the object that carries
        // LogoAnim goes away while the watch is still running.
        LogoAnim* anim = parts.anim.Get();
        if (m.loadStarted < 0 && anim && !anim->asyncDic.empty()) m.loadStarted = now;
        // LogoAnim being disabled is taken as the sign that the hand-over has happened.
        if (m.captured < 0 && anim && !anim->enabled()) m.captured = now;
        // While the logo still runs, the started load must neither be allowed to activate nor have
        // replaced the Boot scene.
        if (anim && anim->enabled() && !anim->asyncDic.empty()) {
            const auto& load = *anim->asyncDic.begin()->second;
            if (load.allowSceneActivation || world.engine.activeScene()->name() != "Boot")
                m.heldUntilCapture = false;
        }
        // Checked after the capture in the same sample, so a switch in the capture's own frame
        // gets exactly the same time.
        if (m.playGroundActive < 0 && world.engine.activeScene()->name() == "PlayGround")
            m.playGroundActive = now;
        // Looked for only once the capture is noted, so that LogoFade's absence before then can't
        // count as its removal.
        if (m.keptObjectGone < 0 && m.captured > 0 && !world.engine.Find("LogoFade", true))
            m.keptObjectGone = now;
    });
    return m;
}

struct LogoCase {
    float speed;
    /// Seconds of frame time the logo plays at that speed.
    double logoSeconds;
};

class LogoTiming : public ::testing::TestWithParam<LogoCase> {};

TEST_P(LogoTiming, LoadsAtOneAndAHalfSecondsAndHandsOverOnceTheLogoHasPlayedAndTheLoadRuns) {
    const LogoCase& c = GetParam();
    test::BootWorld world(1080, 1920, false);
    BootParts parts;
    world.engine.scenes().Register("Boot",
                                   [&](Scene& s) { parts = BuildParts(s, c.speed, nullptr); });
    world.engine.StartScene("Boot");
    // A logo quicker than the load's start hands over when the load is under way.
    const double handover = std::max(c.logoSeconds, 1.5);
    // The kept object should go about 3 s after the capture, which itself comes up to two frames
    // after the hand-over time. The 3.5 s leave room for both: 2 / 60 + 3 + 1 / 60 = 3.05.
    const Moments m = Watch(world, parts, handover + 3.5);

    // The load starts in the first frame after 1.5 s, whatever the logo's speed.
    EXPECT_GT(m.loadStarted, 1.5);
    EXPECT_LE(m.loadStarted, 1.5 + kFrame + 1e-6);
    EXPECT_TRUE(m.heldUntilCapture);
    // The timer counts the frames before the current one: it passes 4 / speed a frame later.
    EXPECT_GT(m.captured, handover + kFrame - 1e-6);
    // At speed 1 the window is 4 + 1 / 60 to 4 + 2 / 60, about 4.017 to 4.033 s. At speed 4 the
    // load's start decides, giving about 1.517 to 1.533 s.
    EXPECT_LE(m.captured, handover + 2 * kFrame + 1e-6);
    // The play scene takes over as soon as it has loaded: at once after a slow logo, a few
    // frames after a quick one whose hand-over came with the load's start.
    EXPECT_GE(m.playGroundActive, m.captured - 1e-9);
    EXPECT_LT(m.playGroundActive, m.captured + 0.1);
    // True for the two cases of 4 s, where the load has had some 2.5 s to get ready. At speed 2 it
    // has had only half a second, so that case keeps the looser bound above.
    if (c.logoSeconds > 2) {
        EXPECT_NEAR(m.playGroundActive, m.captured, 1e-9);
    }
    EXPECT_GE(m.keptObjectGone, m.captured + 3.0 - 1e-6);
    EXPECT_LE(m.keptObjectGone, m.captured + 3.0 + kFrame + 1e-6);
    // Without GL there is nothing to draw into, but the size is still worked out and logged.
    EXPECT_TRUE(world.Logged("render tex: 1080,1920 => 540,960"));
}

// Faster than 8/3 the logo ends before the load starts; a stopped logo shows for 4 s.
INSTANTIATE_TEST_SUITE_P(Speeds, LogoTiming,
                         ::testing::Values(LogoCase{1, 4}, LogoCase{2, 2}, LogoCase{4, 1},
                                           LogoCase{0, 4}));

TEST(LogoAnim, FitsTheLogoToEightyPercentOfTheViewAndShowsTheLoadingText) {
    test::BootWorld world(1080, 1920, false);
    BootParts parts;
    world.engine.scenes().Register("Boot", [&](Scene& s) { parts = BuildParts(s, 1, nullptr); });
    world.engine.StartScene("Boot");
    world.engine.RunFixedFrame();
    // The view is 10 * 1080 / 1920 = 5.625 units wide; the card 4: f = 5.625 / 4 * 0.8.
    const Vec3 scale = parts.logo->transform().localScale();
    EXPECT_NEAR(scale.x, 1.125f, 1e-5f);
    EXPECT_NEAR(scale.y, 1.125f, 1e-5f);
    EXPECT_EQ(scale.z, 3);
    EXPECT_EQ(parts.text->text(), "Loading: 0.00");
    // Just past the load's start at 1.5 s, so the text has gained a line for PlayGround. Its
    // progress still begins with "0." because the load is being held.
    world.RunUntil(1.6);
    EXPECT_EQ(parts.text->text().substr(0, 9), "Loading: ");
    EXPECT_NE(parts.text->text().find("\nPlayGround: 0."), std::string::npos);
}

TEST(LogoAnim, TheLoadingProgressGoesToTheLogAndOnScreenOnlyBehindTheDeveloperSwitch) {
    for (const bool shown : {false, true}) {
        test::BootWorld world(1080, 1920, false);
        BootParts parts;
        world.engine.scenes().Register("Boot", [&](Scene& s) {
            parts = BuildParts(s, 1, nullptr);
            // Set inside the builder, so the switch is in place before the scene's first frame.
            parts.anim->showLoadingText = shown;
        });
        world.engine.StartScene("Boot");
        world.RunUntil(2.0);
        // Read at 2 s, while the Boot scene is still up: at speed 1 the hand-over comes just after
        // 4 s.
        ASSERT_TRUE(parts.text);
        EXPECT_EQ(parts.text->object().activeSelf(), shown);
        world.RunUntil(4.2);
        bool loggedStart = false, loggedHandOver = false;
        for (const std::string& line : world.lines) {
            // rfind with position 0 matches only at the start of the line, so this asks whether
            // the line begins with the given text.
            loggedStart = loggedStart || line.rfind("Loading: 1.5", 0) == 0;
            // The log puts a space before "PlayGround" where the screen text has a line break. The
            // 0.90 is the progress at which the held load waits.
            loggedHandOver =
                loggedHandOver || (line.rfind("Loading: 4.0", 0) == 0 &&
                                   line.find(" PlayGround: 0.90") != std::string::npos);
        }
        EXPECT_TRUE(loggedStart) << shown;
        EXPECT_TRUE(loggedHandOver) << shown;
    }
}

TEST(LogoAnim, ALandscapeScreenFitsTheLogoToItsHeight) {
    test::BootWorld world(1920, 1080, false);
    BootParts parts;
    world.engine.scenes().Register("Boot", [&](Scene& s) { parts = BuildParts(s, 1, nullptr); });
    world.engine.StartScene("Boot");
    world.engine.RunFixedFrame();
    // The card is 4 x 1 units; 80 % of the 17.8-unit width would make it 3.6 tall, more
    // than 60 % of the 10-unit height allows (6 / 1).
    EXPECT_NEAR(parts.logo->transform().localScale().x, std::min(17.7778f / 4 * 0.8f, 6.0f), 1e-3f);
}

// Extra is added second and expected second, though it sorts before PlayGround: lines follow
// insertion order. Numbers are rounded to two places, so 0.456 becomes 0.46.
TEST(LogoAnim, TheLoadingTextHasALinePerLoad) {
    OrderedMap<std::string, std::shared_ptr<AsyncSceneLoad>> loads;
    EXPECT_EQ(LogoAnim::LoadingText(0, loads), "Loading: 0.00");
    loads["PlayGround"] = std::make_shared<AsyncSceneLoad>();
    loads["PlayGround"]->progress = 0.9f;
    loads["Extra"] = std::make_shared<AsyncSceneLoad>();
    loads["Extra"]->progress = 0.456f;
    EXPECT_EQ(LogoAnim::LoadingText(1.6f, loads), "Loading: 1.60\nPlayGround: 0.90\nExtra: 0.46");
}

struct ScreenCase {
    int width, height;
    const char* line;
};

class RenderTextureSize : public ::testing::TestWithParam<ScreenCase> {};

// Both screens must give 540 x 960: 1081 / 2 = 540.5 and 1921 / 2 = 960.5 lose their halves. The
// world is made with GL here, since the target texture must really exist.
TEST_P(RenderTextureSize, IsHalfTheScreenRoundedDown) {
    const ScreenCase& c = GetParam();
    test::BootWorld world(c.width, c.height, true);
    BootParts parts;
    world.engine.scenes().Register("Boot", [&](Scene& s) { parts = BuildParts(s, 1, nullptr); });
    world.engine.StartScene("Boot");
    world.engine.RunFixedFrame();
    const auto& target = parts.fadeout->renderCamera->targetTexture();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Width(), 540);
    EXPECT_EQ(target->Height(), 960);
    EXPECT_TRUE(world.Logged(c.line));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RenderTextureSize,
    ::testing::Values(ScreenCase{1080, 1920, "render tex: 1080,1920 => 540,960"},
                      ScreenCase{1081, 1921, "render tex: 1081,1921 => 540,960"}));

TEST(LogoFadeout, ScalesTheFadeCentresWithTheLogoAndItsRadiiWithTheLogoOverPointEight) {
    test::BootWorld world(1080, 1920, true);
    Material authored = FadeShader::LogoFadeMaterial(FadeShader::Create());
    authored.SetVector("_DistortionCenter", {0.1f, 0.2f, 0.3f, 0.4f});
    authored.SetVector("_CircleCenter", {-1, 2, 0, 1});
    authored.SetFloat("_DistortionRadius", 0.8f);
    authored.SetFloat("_DistortionBorder", 1.6f);
    authored.SetFloat("_HoleRadius", 0.4f);
    authored.SetFloat("_HoleRadiusInner", 0.08f);
    // Not zero, so that the 0 expected later shows that CreateTexture resets it.
    authored.SetFloat("_DebugTime", 2);
    auto shared = std::make_shared<const Material>(authored);
    BootParts parts;
    world.engine.scenes().Register("Boot", [&](Scene& s) { parts = BuildParts(s, 1, shared); });
    world.engine.StartScene("Boot");
    // Late enough for the logo to be fitted, but before the hand-over at 4 s, so the direct call
    // below is the one being tested.
    world.RunUntil(3.0);
    // Empties the log so that the exact comparison below sees only what CreateTexture writes.
    world.lines.clear();
    parts.fadeout->CreateTexture();

    const float s = parts.logo->transform().localScale().x;  // 1.125, the fitted scale
    const Material& m = *parts.image->material();
    EXPECT_NE(&m, shared.get()) << "the authored material is copied, not changed";
    EXPECT_EQ(shared->GetFloat("_HoleRadius"), 0.4f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Aspect"), 1080.0f / 1920.0f);
    EXPECT_EQ(m.GetFloat("_DebugTime"), 0);
    EXPECT_EQ(m.GetVector("_DistortionCenter"), (Vec4{0.1f * s, 0.2f * s, 0.3f * s, 0.4f * s}));
    EXPECT_EQ(m.GetVector("_CircleCenter"), (Vec4{-s, 2 * s, 0, s}));
    // With s = 1.125 the division by 0.8 cancels the authored 0.8 and gives 1.125. The others
    // become 1.6 -> 2.25, 0.4 -> 0.5625 and 0.08 -> 0.1125.
    EXPECT_FLOAT_EQ(m.GetFloat("_DistortionRadius"), 0.8f * s / 0.8f);
    EXPECT_FLOAT_EQ(m.GetFloat("_DistortionBorder"), 1.6f * s / 0.8f);
    EXPECT_FLOAT_EQ(m.GetFloat("_HoleRadius"), 0.4f * s / 0.8f);
    EXPECT_FLOAT_EQ(m.GetFloat("_HoleRadiusInner"), 0.08f * s / 0.8f);
    // Compares the whole log, so an extra line or another order fails too. Each centre is written
    // before and after scaling, to two places: 0.2 * 1.125 = 0.225 shows as 0.23.
    EXPECT_EQ(world.lines, (std::vector<std::string>{
                               "(0.10, 0.20, 0.30, 0.40)", "-> (0.11, 0.23, 0.34, 0.45)",
                               "(-1.00, 2.00, 0.00, 1.00)", "-> (-1.12, 2.25, 0.00, 1.12)"}));
    // The captured picture is the render camera's, whole, with its pivot at the corner.
    ASSERT_NE(parts.image->sprite(), nullptr);
    EXPECT_EQ(parts.image->sprite()->Rect().width, 540);
    EXPECT_EQ(parts.image->sprite()->Pivot(), (Vec2{0, 0}));
    // The captured picture takes over from the live view: the image is switched on and the render
    // camera's object off.
    EXPECT_TRUE(parts.image->object().activeSelf());
    EXPECT_FALSE(parts.fadeout->renderCamera->object().activeSelf());
}

}  // namespace
}  // namespace wd::game
