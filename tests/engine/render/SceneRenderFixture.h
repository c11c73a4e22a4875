#pragma once
// A real engine with the renderer installed (headless) and a scene built by each test,
// drawn through its main camera into a small target that tests read back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestGl.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace wd::test {

class SceneRenderFixture : public ::testing::Test {
protected:
    SceneRenderFixture() {
        Gl();
        renderer = &InstallRendering(engine, std::make_unique<Renderer>(), nullptr);
        engine.services().Set(std::make_unique<Screen>()).Resize(64, 64);
        SortingLayers::Of(engine).SetLayers({"Background", "Default", "Front"});
        engine.scenes().Register("T", [this](Scene& s) {
            Camera& camera = s.CreateObject("Main Camera").AddComponent<Camera>();
            camera.SetMain(true);
            camera.SetBackgroundColor(Color::Clear());
            if (build) build(s);
        });
        engine.scenes().Register(
            "Other", [](Scene& s) { s.CreateObject("Main Camera").AddComponent<Camera>(); });
    }

    Scene& Start(std::function<void(Scene&)> builder = {}) {
        build = std::move(builder);
        return engine.StartScene("T");
    }

    /// A sprite of one colour, `units` world units square, centred on its object.
    std::shared_ptr<const Sprite> Square(const std::uint8_t rgba[4], float units = 1.0f) {
        return std::make_shared<Sprite>(Solid(rgba), PixelRect{0, 0, 4, 4}, Vec2{0.5f, 0.5f},
                                        4.0f / units);
    }

    SpriteRenderer& AddSprite(Scene& s, const std::string& name,
                              std::shared_ptr<const Sprite> sprite, Vec3 at = {}) {
        SceneObject& obj = s.CreateObject(name);
        obj.transform().SetPosition(at);
        SpriteRenderer& r = obj.AddComponent<SpriteRenderer>();
        r.SetSprite(std::move(sprite));
        return r;
    }

    /// The pixels of `sprite` drawn alone (with `material`, or the sprite shader), a world
    /// unit square, into a 64 x 64 target.
    std::vector<std::uint8_t> DrawnAlone(const Sprite& sprite, const Material* material = nullptr) {
        RenderTexture target(64, 64);
        target.Clear(Color::Clear());
        renderer->batch().Begin(Mat4::Ortho(-0.5f, 0.5f, -0.5f, 0.5f));
        renderer->batch().SubmitSprite(sprite, Affine2D::Compose({0, 0}, 0, {1, 1}), Color::White(),
                                       false, false, material, {});
        renderer->batch().End();
        return target.ReadPixels();
    }

    Engine engine;
    Renderer* renderer = nullptr;
    std::function<void(Scene&)> build;
};

}  // namespace wd::test
