#include "app/GameApp.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "app/AssetFolder.h"
#include "app/AutomationHost.h"
#include "app/ComeForward.h"
#include "app/DesktopWindow.h"
#include "app/ScriptRunner.h"
#include "app/Services.h"
#include "app/StopSignal.h"
#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SaveFolder.h"
#include "engine/platform/SaveFolderLock.h"
#include "engine/render/GlContext.h"

namespace wd::app {

namespace {

std::vector<ScriptCommand> ReadScript(const std::string& path) {
    // A folder opens as a stream on Linux and reads as an empty script: refuse it by name.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        throw std::runtime_error("script " + path + " is a folder");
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
    // SDL's own handlers would turn the signals into quit events that a headless run never
    // reads; ours end every kind of run the same clean way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    InstallStopSignals();
    InstallComeForwardSignal();
    // Sound is opened on its own by the mixer, so that a sound system that fails to start
    // leaves the game muted rather than not started.
    if (SDL_Init(SDL_INIT_EVENTS | (drawing ? SDL_INIT_VIDEO : 0u)) != 0)
        throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());

    SaveFolder saveFolder(SaveFolder::Resolve(options.saveDir));
    // Before the window opens or the store is read: a second launch leaves the first alone.
    const SaveFolderLock saveFolderLock(saveFolder);
    if (!saveFolderLock.problem().empty())
        std::cerr << "whiskerdrift: " << saveFolderLock.problem() << "; playing on unlocked\n";
    std::unique_ptr<GlContext> offscreen;
    std::unique_ptr<DesktopWindow> window;
    if (options.headless && drawing)
        offscreen = GlContext::Headless(options.screenWidth, options.screenHeight);
    else if (!options.headless)
        window = std::make_unique<DesktopWindow>(options, saveFolder, FindAssetFolder());
    int exitCode = 0;
    {
        Engine engine;
        SetUpEngine(engine, options, saveFolder, FindAssetFolder());
        if (drawing) InstallDrawing(engine, window ? &window->context() : nullptr);
        engine.StartScene(options.skipBoot ? content::kPlaySceneName : content::kBootSceneName);

        if (!script.empty()) {
            exitCode =
                ScriptRunner(MakeScriptHost(engine, options, std::cout), std::move(script)).Run();
        } else if (options.headless) {
            long long frames = options.frames < 0 ? 60 : options.frames;
            for (long long i = 0; i < frames && !StopSignalReceived(); ++i) engine.RunFixedFrame();
            if (int signal = StopSignalReceived()) exitCode = ExitCodeForSignal(signal);
        } else {
            exitCode = window->Run(engine, options.frames);
        }
        if (options.printPrefs) PrintPrefs(engine);
    }
    offscreen.reset();
    window.reset();
    SDL_Quit();
    return exitCode;
}

}  // namespace wd::app
