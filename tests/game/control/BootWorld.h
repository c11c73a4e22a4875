#pragma once
// A real engine for the boot logo: screen, debug log (lines kept), animation, and a stub
// "PlayGround" that only has a camera. With `drawing` it also has the renderer on a
// hidden GL context, so the capture and the fade material are real.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/InstallAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/Renderer.h"

namespace wd::test {

class BootWorld {
public:
    BootWorld(int width, int height, bool drawing) {
        if (drawing) {
            // One hidden context for the whole program: SDL video starts once.
            static std::unique_ptr<GlContext> gl = GlContext::Headless(64, 64);
            renderer = &InstallRendering(engine, std::make_unique<Renderer>(), nullptr);
        }
        InstallAnimation(engine);
        engine.services().Set(std::make_unique<Screen>()).Resize(width, height);
        DebugLog& log = engine.services().Set(std::make_unique<DebugLog>());
        log.SetEchoToStderr(false);
        log.SetListener([this](const std::string& line) { lines.push_back(line); });
        engine.scenes().Register("PlayGround", [this](Scene& s) {
            SceneObject& cam = s.CreateObject("PlayCamera");
            cam.transform().SetPosition({0, 0, -10});
            Camera& camera = cam.AddComponent<Camera>();
            camera.SetMain(true);
            camera.SetBackgroundColor(Color::Bytes(190, 230, 200));
            if (playGround) playGround(s);
        });
    }

    /// Runs fixed frames until `seconds` of frame time have passed since start.
    void RunUntil(double seconds, const std::function<void()>& afterEachFrame = {}) {
        while (engine.time().realtimeSinceStartup() + 1e-9 < seconds) {
            engine.RunFixedFrame();
            if (afterEachFrame) afterEachFrame();
        }
    }
    double now() const { return engine.time().realtimeSinceStartup(); }
    bool Logged(const std::string& line) const {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    }

    Engine engine;
    Renderer* renderer = nullptr;
    std::vector<std::string> lines;
    std::function<void(Scene&)> playGround;
};

}  // namespace wd::test
