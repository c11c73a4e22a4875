/*
 * Draws the active and the kept scene through a camera and holds the loaded textures and fonts.
 * The drawing calls end in Draw, which clears the framebuffer bound at that moment, opens the
 * batch, lets the listed renderables queue themselves and closes the batch, so a target has to be
 * bound beforehand. Screenshot goes through RenderToTexture and RenderScene, where MainView picks
 * the camera, while RenderCameraTargets passes each camera's own view.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraList.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderable.h"
#include "engine/render/ScreenOf.h"
#include "engine/render/Screenshot.h"

namespace wd {

// batch_ is built from shaders_, so shaders_ has to stay declared before it in the class.
Renderer::Renderer() : batch_(shaders_) {}

void Renderer::LoadAtlas(const std::string& manifestPath) {
    atlas_ = SpriteAtlas::Load(manifestPath);
}

std::shared_ptr<Texture> Renderer::LoadTexture(const std::string& path, Texture::Wrap wrap) {
    auto& slot = textures_[{path, wrap}];
    // A throwing load leaves the slot null, so the next call for the same path and wrap tries
    // again.
    if (!slot) slot = Texture::Load(path, wrap);
    return slot;
}

Font& Renderer::LoadFont(const std::string& name, const std::string& path) {
    auto& slot = fonts_[name];
    slot = Font::Load(path);
    if (defaultFont_.empty()) defaultFont_ = name;
    return *slot;
}

Font* Renderer::FindFont(const std::string& name) const {
    const auto it = fonts_.find(name.empty() ? defaultFont_ : name);
    return it == fonts_.end() ? nullptr : it->second.get();
}

std::pair<Camera2D, Color> Renderer::MainView(Engine& engine, int width, int height) const {
    Camera2D view;
    Color background = Color::Bytes(0, 0, 0);
    if (const Camera* main = Camera::Main(engine)) {
        view = main->View();
        background = main->backgroundColor();
    }
    // The caller's size is set on the copied view last, so it wins over the camera's own size.
    view.SetScreenSize(width, height);
    return {view, background};
}

void Renderer::Draw(Engine& engine, const Camera2D& view, Color background) {
    // The clear colour is premultiplied, as the textures are: red 1 at alpha 0.5 clears to red
    // 0.5.
    glClearColor(background.r * background.a, background.g * background.a,
                 background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    batch_.Begin(view.ViewProjection());
    RenderContext context{batch_, *this, view};
    Scene* scenes[2] = {engine.activeScene(), &engine.keptScene()};
    for (Scene* scene : scenes) {
        const RenderList* list = scene ? scene->FindSystem<RenderList>() : nullptr;
        if (!list) continue;
        // A copy: drawing never changes the list, but a component may be hidden by a
        // callback it runs (text asking for a font, say) and the copy keeps the walk safe.
        const std::vector<Renderable*> entries = list->entries();
        for (Renderable* r : entries) r->Submit(context);
    }
    batch_.End();
}

void Renderer::RenderScene(Engine& engine, int width, int height) {
    const auto [view, background] = MainView(engine, width, height);
    Draw(engine, view, background);
}

void Renderer::RenderToTexture(Engine& engine, RenderTexture& target) {
    // Bound first, as Draw clears and fills whatever framebuffer is bound; the earlier one is not
    // bound again here.
    target.Bind();
    RenderScene(engine, target.Width(), target.Height());
}

void Renderer::RenderCameraTargets(Engine& engine) {
    Scene* scenes[2] = {engine.activeScene(), &engine.keptScene()};
    for (Scene* scene : scenes) {
        const CameraList* list = scene ? scene->FindSystem<CameraList>() : nullptr;
        if (!list) continue;
        for (Camera* camera : list->cameras()) {
            if (!camera->targetTexture()) continue;
            camera->targetTexture()->Bind();
            // Unlike in MainView, the view is taken as it is, with no size set here.
            Draw(engine, camera->View(), camera->backgroundColor());
        }
    }
}

bool Renderer::Screenshot(Engine& engine, const std::string& path) {
    const Screen screen = ScreenOf(engine);
    RenderTexture target(screen.width, screen.height);
    RenderToTexture(engine, target);
    return Screenshot::WritePng(path, target.Width(), target.Height(), target.ReadPixels());
}

}  // namespace wd
