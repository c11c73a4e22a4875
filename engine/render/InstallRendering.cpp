#include "engine/render/InstallRendering.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOf.h"

namespace wd {
namespace {

/// The screen's pixels per world unit over the art's texels per unit, by the main camera
/// (before a scene has one, by the view a camera starts with).
float SheetScaleOf(Engine& engine, float artTexelsPerUnit) {
    if (artTexelsPerUnit <= 0) return 1;
    const Camera* main = Camera::Main(engine);
    const float halfHeight = main ? main->orthographicSize() : Camera2D().OrthographicSize();
    const float pixelsPerUnit = static_cast<float>(ScreenOf(engine).height) / (2 * halfHeight);
    return pixelsPerUnit / artTexelsPerUnit;
}

}  // namespace

Renderer& InstallRendering(Engine& engine, std::unique_ptr<Renderer> renderer, GlContext* window,
                           float artTexelsPerUnit) {
    Renderer& r = engine.services().Set(std::move(renderer));
    // Set before the first scene is built: its first frame's sheets decode as it is built.
    Texture::SetSheetScale(SheetScaleOf(engine, artTexelsPerUnit));
    engine.AddFrameHook(Engine::Phase::Render, [&engine, &r, window, artTexelsPerUnit] {
        Texture::SetSheetScale(SheetScaleOf(engine, artTexelsPerUnit));
        r.RenderCameraTargets(engine);
        if (!window) return;
        int width = 0, height = 0;
        window->DrawableSize(width, height);
        if (width <= 0 || height <= 0) return;  // minimised
        RenderTexture::BindScreen(width, height);
        r.RenderScene(engine, width, height);
        window->Present();
    });
    return r;
}

}  // namespace wd
