#include "engine/render/InstallRendering.h"

#include "engine/core/Engine.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace wd {

Renderer& InstallRendering(Engine& engine, std::unique_ptr<Renderer> renderer, GlContext* window) {
    Renderer& r = engine.services().Set(std::move(renderer));
    engine.AddFrameHook(Engine::Phase::Render, [&engine, &r, window] {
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
