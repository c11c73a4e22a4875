// An image told where its material changes the picture draws that material only there, the
// rest plainly and nothing where the material leaves nothing: the screen must look as the
// whole image drawn with the material. Shown with the logo's fade, the material it is for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FadeShader.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/RenderTestGl.h"

namespace wd {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;
const std::string kArt = std::string(WD_SOURCE_DIR) + "/assets/art/";

TEST(ImageMaterialRegion, TheLogoFadeDrawnOnlyWhereItChangesThePictureLooksAsDrawnWhole) {
    test::Gl();
    Engine engine;
    engine.services().Set(std::make_unique<Screen>()).Resize(kWidth, kHeight);
    Renderer& renderer = InstallRendering(engine, std::make_unique<Renderer>(), nullptr);
    SortingLayers::Of(engine).SetLayers({"Default", "UI"});
    Image* fade = nullptr;
    engine.scenes().Register("Fade", [&](Scene& s) {
        s.CreateObject("Main Camera").AddComponent<Camera>().SetMain(true);
        // Something behind the fade, so that what it leaves shows.
        SpriteRenderer& cat = s.CreateObject("Cat").AddComponent<SpriteRenderer>();
        cat.SetSprite(std::make_shared<Sprite>(Texture::Load(kArt + "neko.png"),
                                               PixelRect{2, 2, 192, 192}, Vec2{0.5f, 0.5f}, 30.0f));
        SceneObject& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>().SetSortingLayerName("UI");
        SceneObject& image = s.CreateObject("FadeImage", &canvas);
        image.AddComponent<RectTransform>().Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
        fade = &image.AddComponent<Image>();
        fade->SetSprite(
            std::make_shared<Sprite>(Texture::LoadShrunk(kArt + "background.png", kWidth, kHeight),
                                     PixelRect{0, 0, kWidth, kHeight}, Vec2{0, 0}, 100.0f));
    });
    engine.StartScene("Fade");
    RenderTexture target(kWidth, kHeight);
    const auto draw = [&] {
        renderer.RenderToTexture(engine, target);
        return target.ReadPixels();
    };

    // The game's logo sizes on a phone: the hole and its rim at three quarters of their size.
    Material material = FadeShader::LogoFadeMaterial(FadeShader::Create());
    material.SetFloat("_Aspect", static_cast<float>(kWidth) / kHeight);
    for (const char* name :
         {"_HoleRadiusInner", "_HoleRadius", "_DistortionRadius", "_DistortionBorder"})
        material.SetFloat(name, material.GetFloat(name) * 0.75f);
    Material opaqueMaterial = renderer.shaders().SpriteMaterial();
    opaqueMaterial.SetOpaque(true);
    const auto opaque = std::make_shared<const Material>(opaqueMaterial);
    for (float seconds : {0.0f, 0.3f, 0.7f, 1.0f, 1.3f}) {
        material.SetFloat("_FadeTime", seconds);
        fade->SetMaterial(std::make_shared<Material>(material));
        fade->SetMaterialRegion(std::nullopt);
        const std::vector<std::uint8_t> whole = draw();
        const std::vector<MaterialBand> bands = FadeShader::BandsAt(material, seconds);
        // The picture has no see-through texel: its plain pieces may be copied, not blended.
        for (const auto& plain : {std::shared_ptr<const Material>(), opaque}) {
            fade->SetMaterialRegion(Image::MaterialRegion{bands, plain});
            const std::vector<std::uint8_t> pieces = draw();
            ASSERT_EQ(pieces.size(), whole.size());
            // The plain pieces are drawn by the rasteriser's own path for a plain texture,
            // which rounds a few levels apart from the fade's at a sharp edge: alike to the eye.
            long long total = 0;
            int far = 0;
            for (std::size_t i = 0; i < whole.size(); ++i) {
                const int d = std::abs(static_cast<int>(pieces[i]) - static_cast<int>(whole[i]));
                total += d;
                far += d > 24;
            }
            const char* how = plain ? "copied" : "blended";
            EXPECT_LT(static_cast<double>(total) / static_cast<double>(whole.size()), 0.1)
                << seconds << " s, " << how;
            EXPECT_LT(far, kWidth * kHeight / 1000) << seconds << " s, " << how;
        }
    }
    // The shader runs on little more than the rim's ring, clipped to the screen: early on a
    // small patch, late a ring round a hole wider than the screen.
    const auto shadedShare = [&](float seconds) {
        double share = 0;
        for (const MaterialBand& band : FadeShader::BandsAt(material, seconds)) {
            const Span rows{std::max(band.rows.lo, 0.0f), std::min(band.rows.hi, 1.0f)};
            const auto onScreen = [](Span s) {
                return Span{std::max(s.lo, 0.0f), std::min(s.hi, 1.0f)}.length();
            };
            share += rows.length() * (onScreen(band.shaded) - onScreen(band.clear));
        }
        return share;
    };
    EXPECT_LT(shadedShare(0.3f), 0.12);
    EXPECT_LT(shadedShare(1.0f), 0.35);
    EXPECT_LT(shadedShare(1.3f), 0.3);
}

}  // namespace
}  // namespace wd
