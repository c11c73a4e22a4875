/*
 * Keeps a picture of the boot scene on screen after that scene is gone. Until the capture, a
 * second camera copied from the main one draws into a half-size texture, which is remade when the
 * screen's halved size no longer matches it. CreateTexture then copies that texture onto the fade
 * image, scales the fade material with the logo and schedules the object's removal. captureAspect_
 * separates the two phases: at 0 the texture still follows the screen, above 0 the picture is
 * fixed and a tick just fits it over its canvas.
 */
#include "game/control/LogoFadeout.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/DebugLog.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOf.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/control/FullScreenSprite.h"
#include "game/control/LogoAnim.h"
#include "game/data/GameServices.h"

namespace wd::game {
namespace {

/// Seconds the kept object stays after the capture.
constexpr float kFadeSeconds = 3.0f;

std::string VectorText(Vec4 v) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f, %.2f)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z), static_cast<double>(v.w));
    return buffer;
}

/// The capture's size: half the screen's on each side.
std::pair<int, int> CaptureSize(const Screen& screen) {
    // Integer halves: a 1081 pixel side gives 540. Tick compares against this same result, so an
    // odd screen size doesn't remake the texture every frame.
    return {screen.width / 2, screen.height / 2};
}

}  // namespace

void LogoFadeout::Setup() {
    engine().KeepAcrossLoads(object());
    SetupRenderCamera();
}

void LogoFadeout::SetupRenderCamera() {
    // Needs a main camera in the scene, both at Setup and whenever Tick has the texture remade.
    renderCamera->CopyFrom(*Camera::Main(engine()));
    const Screen screen = ScreenOf(engine());
    const auto [width, height] = CaptureSize(screen);
    // Without a GL context (a headless run that draws nothing) there is nothing to draw into.
    if (engine().services().Find<Renderer>())
        renderCamera->SetTargetTexture(std::make_shared<RenderTexture>(width, height));
    GameServices::Log(engine()).Write("render tex: " + std::to_string(screen.width) + "," +
                                      std::to_string(screen.height) + " => " +
                                      std::to_string(width) + "," + std::to_string(height));
}

void LogoFadeout::Tick() {
    if (captureAspect_ > 0) {
        CoverScreen();
        return;
    }
    // LogoAnim, added before this component, captures before this ticks in a frame: a texture
    // remade here has been drawn into by the time it is captured.
    const std::shared_ptr<RenderTexture>& target = renderCamera->targetTexture();
    const Screen screen = ScreenOf(engine());
    // Without a renderer there is no target, so a headless run stops at the first test.
    if (target && std::pair(target->Width(), target->Height()) != CaptureSize(screen))
        SetupRenderCamera();
}

void LogoFadeout::CoverScreen() {
    auto* rect = fadeImage->object().GetComponent<RectTransform>();
    const SceneObject* canvas = fadeImage->object().parentObject();
    Rect room;
    // A room without height would make the division below meaningless, so the rect keeps its
    // present offsets.
    if (!rect || !canvas || !RectTransform::ParentRectOf(*canvas, room) || room.height <= 0) return;
    Vec2 size{room.width, room.height};
    // The side that would fall short is enlarged. A 16:9 picture in a 1000 x 1000 room becomes
    // about 1778 x 1000, reaching 389 beyond the left and right edges; in a 2000 x 1000 room it
    // becomes 2000 x 1125, reaching 62.5 beyond top and bottom.
    if (size.x / size.y > captureAspect_)
        size.y = size.x / captureAspect_;
    else
        size.x = size.y * captureAspect_;
    const Vec2 beyond{(size.x - room.width) / 2, (size.y - room.height) / 2};
    rect->SetOffsetMin(Vec2{-beyond.x, -beyond.y});
    rect->SetOffsetMax(beyond);
}

void LogoFadeout::CreateTexture() {
    // With no target the picture steps are skipped and captureAspect_ stays 0, but the material,
    // the switch-over and the removal below still happen.
    if (const std::shared_ptr<RenderTexture>& target = renderCamera->targetTexture()) {
        const int width = target->Width(), height = target->Height();
        const std::vector<std::uint8_t> pixels = target->ReadPixels();
        std::shared_ptr<Texture> copy = Texture::Blank(width, height);
        copy->Update(0, 0, width, height, pixels.data());
        // Outside the frame's drawing nothing but the screen is the active target.
        const Screen screen = ScreenOf(engine());
        RenderTexture::BindScreen(screen.width, screen.height);
        fadeImage->SetSprite(std::make_shared<const Sprite>(
            copy, PixelRect{0, 0, width, height}, Vec2{0, 0}, FullScreenSprite::kPixelsPerUnit));
        // Set ahead of both users: CoverScreen divides by it, and SetFadeMaterial passes it to the
        // material as the aspect.
        captureAspect_ = static_cast<float>(width) / static_cast<float>(height);
        CoverScreen();
    }
    const LogoAnim* logoAnim = object().GetComponent<LogoAnim>();
    if (fadeImage->material())
        SetFadeMaterial(logoAnim->skeletonAnimation->transform().localScale().x);
    renderCamera->object().SetActive(false);
    fadeImage->object().SetActive(true);
    scene().Destroy(object(), kFadeSeconds);
}

void LogoFadeout::SetFadeMaterial(float s) {
    // Works on a copy, so other users of the material keep their values. The scaling starts from
    // whatever material the image has now, so a second call would scale values already scaled.
    auto material = std::make_shared<Material>(*fadeImage->material());
    // The hole is round in the picture, which keeps its shape on any screen.
    const Screen screen = ScreenOf(engine());
    material->SetFloat("_Aspect", captureAspect_ > 0 ? captureAspect_
                                                     : static_cast<float>(screen.width) /
                                                           static_cast<float>(screen.height));
    material->SetFloat("_DebugTime", 0);
    DebugLog& log = GameServices::Log(engine());
    for (const char* name : {"_DistortionCenter", "_CircleCenter"}) {
        const Vec4 v = material->GetVector(name);
        log.Write(VectorText(v));
        const Vec4 scaled{v.x * s, v.y * s, v.z * s, v.w * s};
        log.Write("-> " + VectorText(scaled));
        material->SetVector(name, scaled);
    }
    // Radii are taken relative to a logo scale of 0.8, where they keep their set values, while the
    // centres above are multiplied by the plain scale. At scale 0.4 a radius of 0.3 becomes 0.15
    // and a centre at 0.5 moves to 0.2.
    for (const char* name :
         {"_DistortionRadius", "_DistortionBorder", "_HoleRadius", "_HoleRadiusInner"})
        material->SetFloat(name, material->GetFloat(name) * s / 0.8f);
    fadeImage->SetMaterial(std::move(material));
}

}  // namespace wd::game
