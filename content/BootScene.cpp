#include "content/BootScene.h"

#include <memory>

#include "content/GameAssets.h"
#include "content/LogoSkeleton.h"
#include "content/ScreenLayout.h"
#include "content/WarmUp.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scene.h"
#include "engine/platform/AssetArrival.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/Camera.h"
#include "engine/render/FadeShader.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextureWarmer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/control/LogoAnim.h"
#include "game/control/LogoFadeout.h"

namespace wd::content {
namespace {

constexpr Color kCream = Color::Bytes(255, 243, 228);
/// How long the fade material's clock runs: as long as the captured picture stays.
constexpr float kFadeSeconds = 3.0f;

Camera& AddCamera(Scene& scene) {
    SceneObject& obj = scene.CreateObject("Main Camera");
    obj.transform().SetPosition({0, 0, -10});
    Camera& camera = obj.AddComponent<Camera>();
    camera.SetMain(true);
    camera.SetOrthographicSize(5.0f);
    camera.SetBackgroundColor(kCream);
    return camera;
}

SkeletonAnimation& AddLogo(Scene& scene) {
    SceneObject& obj = scene.CreateObject("Logo");
    obj.transform().SetPosition({0, -0.3f, 0});
    SkeletonAnimation& logo = obj.AddComponent<SkeletonAnimation>();
    // The title that the logo fades into greets a Japanese device in katakana: so does the logo.
    const SystemLanguage* language = scene.engine().services().Find<SystemLanguage>();
    const bool japanese = language && language->IsJapanese();
    logo.SetSkeletonData(MakeLogoSkeleton(AssetsOf(scene.engine()), japanese ? "logo_ja" : "logo"));
    logo.state()->SetAnimation(kLogoIntroClip, false);
    logo.state()->AddAnimation(kLogoIdleClip, true);
    return logo;
}

Text& AddLoadingText(Scene& scene) {
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& obj = scene.CreateObject("LoadingText", &canvas);
    obj.AddComponent<RectTransform>().Set({0, 0}, {1, 0}, {60, 90}, {-60, 230});
    Text& text = obj.AddComponent<Text>();
    text.SetFontSize(36);
    text.SetColor(Color::Bytes(150, 118, 104));
    text.SetAlignment(Text::HorizontalAlign::Center, Text::VerticalAlign::Bottom);
    return text;
}

/// Winds the fade material's clock: its hole widens as the seconds pass.
void SetFadeTime(SceneObject& target, float seconds) {
    Image* image = target.GetComponent<Image>();
    if (!image || !image->material()) return;
    auto material = std::make_shared<Material>(*image->material());
    material->SetFloat("_FadeTime", seconds);
    // Once the hole has swallowed the screen the image shows nothing, yet a software
    // rasteriser would still run the fade for every pixel until the object goes.
    image->SetEnabled(!FadeShader::HoleCoversScreen(*material, seconds));
    // The image fills the screen, so shares of the screen are shares of the image. Most of
    // the fade shows the picture as it is or nothing of it: only its rim needs the shader.
    // The captured screen has no see-through texel: what the shader leaves is copied.
    image->SetMaterialRegion(Image::MaterialRegion{FadeShader::BandsAt(*material, seconds),
                                                   OpaqueMaterial(target.scene().engine())});
    image->SetMaterial(std::move(material));
}

AnimatorControllerRef FadeController() {
    auto clip = std::make_shared<AnimationClip>("Fade", kFadeSeconds);
    clip->AddCurve("", SetFadeTime, AnimationCurve::Linear(0, 0, kFadeSeconds, kFadeSeconds));
    auto controller = std::make_shared<AnimatorController>("LogoFade");
    controller->AddState("Fade").Clip(clip);
    return controller;
}

/// The image the captured picture is shown on, over everything, switched off until the capture.
Image& AddFadeImage(Scene& scene, SceneObject& parent) {
    SceneObject& canvasObj = scene.CreateObject("FadeCanvas", &parent);
    Canvas& canvas = canvasObj.AddComponent<Canvas>();
    canvas.SetSortingLayerName(SortingLayers::Of(scene.engine()).Names().back());
    canvas.SetSortingOrder(30000);
    SceneObject& obj = scene.CreateObject("FadeImage", &canvasObj);
    obj.AddComponent<RectTransform>().Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    Image& image = obj.AddComponent<Image>();
    image.SetRaycastTarget(false);
    // Without GL there is no shader to fade with; the image then just stays empty.
    if (scene.engine().services().Find<Renderer>())
        image.SetMaterial(
            std::make_shared<const Material>(FadeShader::LogoFadeMaterial(FadeShader::Create())));
    obj.AddComponent<Animator>(FadeController());
    obj.SetActive(false);
    return image;
}

/// A driver that builds a shader's code at its first draw (Mesa's llvmpipe does) would do
/// it in a frame of the logo's animation for the creatures (when their sheet has decoded)
/// and in the frame the play field takes over, which has work enough, for the fade and the
/// copy of what it leaves. Each is drawn once out of sight on blank pictures of the kinds it
/// will draw (a sheet and its fur mask; the captured picture), which need no decoding, and
/// each on a warmer of its own, so that all are drawn in the first frame, which the start
/// waits for anyway.
void WarmShaders(Scene& scene, const Material& fade) {
    const auto warm = [&scene](const Sprite& sprite, const Material& material) {
        scene.CreateObject("ShaderWarmer").AddComponent<TextureWarmer>().Add(sprite, &material);
    };
    const Sprite blank(Texture::Blank(3, 3), {0, 0, 3, 3}, {0, 0}, 100);
    warm(blank, fade);
    if (auto copy = OpaqueMaterial(scene.engine())) warm(blank, *copy);
    const Sprite furred(Texture::Blank(3, 3), {0, 0, 3, 3}, {0, 0}, 100,
                        Texture::Blank(3, 3, Texture::Wrap::Clamp, Texture::Format::Alpha));
    warm(furred, scene.engine().services().Find<Renderer>()->shaders().CreatureMaterial());
}

}  // namespace

void BuildBoot(Scene& scene) {
    AddCamera(scene);
    SkeletonAnimation& logo = AddLogo(scene);
    Text& loadingText = AddLoadingText(scene);

    SceneObject& fade = scene.CreateObject("LogoFade");
    game::LogoAnim& anim = fade.AddComponent<game::LogoAnim>();
    game::LogoFadeout& fadeout = fade.AddComponent<game::LogoFadeout>();
    fadeout.renderCamera = &scene.CreateObject("RenderCamera", &fade).AddComponent<Camera>();
    fadeout.fadeImage = &AddFadeImage(scene, fade);
    anim.skeletonAnimation = &logo;
    anim.logoFadeout = &fadeout;
    anim.debugText = &loadingText;
    if (fadeout.fadeImage->material()) WarmShaders(scene, *fadeout.fadeImage->material());
    // The logo plays for seconds: time enough to have every picture and sound of play ready,
    // from the moment their files are in (at once, unless a browser page is still fetching
    // them).
    Engine& engine = scene.engine();
    scene.routines().Start(
        anim, Routine().WaitUntil([&engine] { return AssetsArrived(engine); }).Do([&scene, &anim] {
            AddLogoWarmer(scene);
            LoadSoundsAhead(scene, anim);
        }));
}

}  // namespace wd::content
