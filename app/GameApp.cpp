#include "app/GameApp.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "app/AutomationHost.h"
#include "app/ScriptRunner.h"
#include "app/Services.h"
#include "content/Scenes.h"
#include "engine/anim/InstallAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/physics/InstallPhysics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SaveFolder.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlEvents.h"
#include "engine/render/GlContext.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/Renderer.h"

namespace wd::app {

namespace {

std::vector<ScriptCommand> ReadScript(const std::string& path) {
    // A folder opens as a stream on Linux and reads as an empty script: refuse it by name.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) throw std::runtime_error("script " + path + " is a folder");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read script " + path);
    std::stringstream text;
    text << file.rdbuf();
    ScriptError error;
    auto commands = ParseScript(text.str(), error);
    if (!commands)
        throw std::runtime_error(path + ":" + std::to_string(error.line) + ": " + error.message);
    return *commands;
}

bool NeedsPictures(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands)
        if (c.kind == ScriptCommand::Kind::Screenshot) return true;
    return false;
}

void PrintPrefs(Engine& engine) {
    std::cout << "prefs-begin\n";
    for (const std::string& line : engine.services().Find<PreferenceStore>()->DumpLines())
        std::cout << line << "\n";
    std::cout << "prefs-end\n";
}

/// The window loop: real time, events from SDL, until the window closes or N frames ran.
void RunWindow(Engine& engine, GlContext& window, long long frames) {
    SdlEvents events;
    Input& input = *engine.services().Find<Input>();
    Screen& screen = *engine.services().Find<Screen>();
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    for (long long i = 0; frames < 0 || i < frames; ++i) {
        if (!events.Pump(input, screen)) break;
        int w = 0, h = 0;
        window.DrawableSize(w, h);
        if (w != screen.width || h != screen.height) screen.Resize(w, h);
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / static_cast<double>(frequency);
        last = now;
        engine.RunFrame(dt, static_cast<double>(now - start) / static_cast<double>(frequency));
        // Vsync paces the loop where the driver gives it; otherwise hold to the target rate.
        double frameBudget = 1.0 / engine.targetFrameRate();
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
        if (spent < frameBudget) SDL_Delay(static_cast<Uint32>((frameBudget - spent) * 1000.0));
    }
}

}  // namespace

int RunGame(const Options& options) {
    // A bad script is refused before anything is written to the save.
    std::vector<ScriptCommand> script;
    if (!options.scriptPath.empty()) script = ReadScript(options.scriptPath);
    bool drawing = !options.headless || NeedsPictures(script);
    if (options.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (SDL_Init(SDL_INIT_EVENTS | (drawing ? SDL_INIT_VIDEO : 0u) | (options.headless ? 0u : SDL_INIT_AUDIO)) != 0)
        throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());

    SaveFolder saveFolder(SaveFolder::Resolve(options.saveDir));
    std::unique_ptr<GlContext> gl;
    if (drawing)
        gl = options.headless ? GlContext::Headless(options.screenWidth, options.screenHeight)
                              : GlContext::Windowed("Whisker Drift", options.screenWidth, options.screenHeight);
    int exitCode = 0;
    {
        Engine engine;
        if (options.seedGiven) engine.random().Seed(options.seed);
        RegisterServices(engine, options, saveFolder);
        InstallPhysics(engine);
        InstallAnimation(engine);
        if (gl) {
            Renderer& renderer =
                InstallRendering(engine, std::make_unique<Renderer>(), options.headless ? nullptr : gl.get());
            content::LoadFonts(engine, renderer);
        }
        content::RegisterScenes(engine);
        engine.StartScene(options.skipBoot ? content::kPlaySceneName : content::kBootSceneName);

        if (!script.empty()) {
            exitCode = ScriptRunner(MakeScriptHost(engine, options, std::cout), std::move(script)).Run();
        } else if (options.headless) {
            long long frames = options.frames < 0 ? 60 : options.frames;
            for (long long i = 0; i < frames; ++i) engine.RunFixedFrame();
        } else {
            RunWindow(engine, *gl, options.frames);
        }
        if (options.printPrefs) PrintPrefs(engine);
    }
    gl.reset();
    SDL_Quit();
    return exitCode;
}

}  // namespace wd::app
