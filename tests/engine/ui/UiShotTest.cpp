// Draws a small collection-like screen (background, a patterned cat, a dialog panel with
// Japanese and English text and a button, a sprite on a layer over the canvas) with the
// game's own art and saves it as /tmp/wd-ui-test.png for a person to look at; the checks
// keep it honest.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestGl.h"

namespace wd {
namespace {

// Builds the screen in a scene callback, draws it once into an off-screen target and compares
// single pixels with a sample of the bare panel. `Ui` places each rect below the canvas: anchors
// are fractions of the parent, offsets are canvas units from those anchors. With both anchors at
// {0.5f, 0}, the offsets {-220, 40} and {220, 170} give the button a fixed 440 by 130, standing 40
// above the panel's bottom edge.
RectTransform& Ui(Scene& s, const std::string& name, SceneObject& parent, Vec2 anchorMin,
                  Vec2 anchorMax, Vec2 offMin, Vec2 offMax) {
    RectTransform& rt = s.CreateObject(name, &parent).AddComponent<RectTransform>();
    rt.Set(anchorMin, anchorMax, offMin, offMax);
    return rt;
}

// The label stretches over its whole parent, so the offsets act as insets: {40, 300} and {-40,
// -40} leave 40 units at the sides and the top and 300 at the bottom. The text is returned so that
// a caller can override the common colour, as the button's label does.
Text& Label(Scene& s, const std::string& name, SceneObject& parent, Vec2 offMin, Vec2 offMax,
            const std::string& text, float size) {
    Text& t = Ui(s, name, parent, {0, 0}, {1, 1}, offMin, offMax).object().AddComponent<Text>();
    t.SetText(text);
    t.SetFontSize(size);
    t.SetColor(Color::Bytes(70, 50, 60));
    t.SetAlignment(Text::HorizontalAlign::Center, Text::VerticalAlign::Middle);
    return t;
}

// Counts the pixels of `r` that do not match `than` within a tolerance of 40. The bounds are cut
// to whole pixels and the far edge is left out: x = 10.6 with a width of 5 covers columns 10 to
// 14. Nothing is clipped here, so the rect has to lie inside the picture.
int CountDiffering(const test::Readback& px, Rect r, const std::uint8_t* than) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
            n += !px.Is(x, y, than, 40);
    return n;
}

TEST(UiShot, SpritesCanvasTextAndButtonInOneOrder) {
    test::Gl();
    Engine engine;
    // The screen has the size of the render target further down, so screen coordinates can be used
    // directly as pixel positions.
    engine.services().Set(std::make_unique<Screen>()).Resize(540, 960);
    Renderer& renderer = InstallRendering(engine, std::make_unique<Renderer>(), nullptr);
    renderer.LoadAtlas(std::string(WD_SOURCE_DIR) + "/assets/art/sprites.txt");
    renderer.LoadFont("mplus", test::kFontPath);
    // Layers run from back to front; "Collection" coming after "UI" is what puts the lock sprite
    // over the canvas.
    SortingLayers::Of(engine).SetLayers({"Background", "Default", "UI", "Collection", "Dialog"});
    const auto pattern = renderer.LoadTexture(
        std::string(WD_SOURCE_DIR) + "/assets/art/patterns/calico.png", Texture::Wrap::Repeat);
    auto creature = std::make_shared<const Material>(renderer.shaders().CreatureMaterial());
    // Both pointers are filled by the scene callback, which runs when the scene starts, so they
    // are null until then.
    Text* english = nullptr;
    RectTransform* buttonRect = nullptr;
    engine.scenes().Register("Shot", [&](Scene& s) {
        s.CreateObject("Main Camera").AddComponent<Camera>().SetMain(true);
        SpriteRenderer& bg = s.CreateObject("Background").AddComponent<SpriteRenderer>();
        bg.SetSprite(renderer.FindSprite("background"));
        bg.SetSortingLayerName("Background");
        SpriteRenderer& cat = s.CreateObject("Neko").AddComponent<SpriteRenderer>();
        cat.transform().SetPosition({-1.2f, 2.2f, 0});
        cat.transform().SetLocalScale({1.5f, 1.5f, 1});
        cat.SetSprite(renderer.FindSprite("neko_stand_down_0"));
        // The creature material goes on first, so that the pattern set next lands on a material
        // that draws with it.
        cat.SetSharedMaterial(creature);
        cat.material().SetTexture("_PatternTex", pattern);

        SceneObject& canvasObj = s.CreateObject("Canvas");
        canvasObj.AddComponent<RectTransform>();
        canvasObj.AddComponent<Canvas>().SetSortingLayerName("UI");
        // With empty offsets the panel follows its anchors alone: 80% of the canvas's width and
        // 35% of its height.
        RectTransform& panel = Ui(s, "Panel", canvasObj, {0.1f, 0.15f}, {0.9f, 0.5f}, {}, {});
        Image& panelImage = panel.object().AddComponent<Image>();
        panelImage.SetSprite(renderer.FindSprite("ui_panel"));
        panelImage.SetSliceBorder({64, 64, 64, 64});
        Label(s, "Japanese", panel.object(), {40, 300}, {-40, -40},
              "ねこをあつめよう！\n新しいなかまが来たよ", 56);
        // This line occupies the band from 180 units above the panel's bottom to 300 below its
        // top, clear of the button, which ends at 170.
        english = &Label(s, "English", panel.object(), {40, 180}, {-40, -300},
                         "Collect every cat in the meadow", 44);
        buttonRect =
            &Ui(s, "OkButton", panel.object(), {0.5f, 0}, {0.5f, 0}, {-220, 40}, {220, 170});
        Image& pill = buttonRect->object().AddComponent<Image>();
        pill.SetSprite(renderer.FindSprite("ui_button_mint"));
        pill.SetSliceBorder({56, 56, 0, 0});
        buttonRect->object().AddComponent<Button>();
        Label(s, "Label", buttonRect->object(), {}, {}, "OK", 56).SetColor(Color::White());

        // The collection's creatures sit on a layer over the canvas.
        SpriteRenderer& over = s.CreateObject("OverCanvas").AddComponent<SpriteRenderer>();
        over.SetSprite(renderer.FindSprite("ui_lock"));
        over.SetSortingLayerName("Collection");
        over.transform().SetPosition({1.9f, -1.4f, 0});
    });
    engine.StartScene("Shot");
    // A missing atlas sprite stops the test here, before pixels of a panel that was never drawn
    // are compared.
    ASSERT_NE(renderer.FindSprite("ui_panel"), nullptr);

    RenderTexture target(540, 960);
    renderer.RenderToTexture(engine, target);
    const test::Readback px(target);
    // The saved picture is for the eye only; the checks below read `px`.
    ASSERT_TRUE(renderer.Screenshot(engine, "/tmp/wd-ui-test.png"));

    // The panel's middle is one flat colour; the English line and the button label draw ink on it.
    const Rect textRect = english->rectTransform()->ScreenRect();
    // The text is centred both ways, so a point just inside the corner of its rect shows bare
    // panel and no ink.
    const int cx = static_cast<int>(textRect.x + 4), cy = static_cast<int>(textRect.y + 2);
    const std::uint8_t* panelColour = px.At(cx, cy);
    const std::uint8_t flat[4] = {panelColour[0], panelColour[1], panelColour[2], panelColour[3]};
    EXPECT_GT(CountDiffering(px, textRect, flat), 600) << "English text has ink";
    const Rect pillRect = buttonRect->ScreenRect();
    // Thirty pixels in from the left edge at mid height is on the pill but away from the centred
    // "OK", so the sample is not label ink.
    const std::uint8_t* pill =
        px.At(static_cast<int>(pillRect.x + 30), static_cast<int>(pillRect.Center().y));
    // The three colour channels are summed and alpha is left out: differences of 10, 10 and 10
    // fail, 11, 10 and 10 pass.
    EXPECT_GT(
        std::abs(pill[0] - flat[0]) + std::abs(pill[1] - flat[1]) + std::abs(pill[2] - flat[2]), 30)
        << "the button pill is drawn over the panel";
    // The sprite on the layer above the canvas covers the panel's corner.
    const Vec2 lock = Camera::Main(engine)->WorldToScreenPoint({1.9f, -1.4f, 0}).xy();
    EXPECT_FALSE(px.Is(static_cast<int>(lock.x), static_cast<int>(lock.y), flat, 20));
}

}  // namespace
}  // namespace wd
