#include "app/DesktopWindow.h"

#include <SDL.h>

#include "app/ComeForward.h"
#include "app/DesktopControls.h"
#include "app/StopSignal.h"
#include "engine/audio/SdlMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/QuitQuestion.h"
#include "engine/platform/SaveFolder.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlEvents.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/render/GlContext.h"

namespace wd::app {

namespace {

// While paused the loop wakes this often to notice a stop signal; events wake it sooner.
constexpr int kPausedWakeMilliseconds = 250;

}  // namespace

DesktopWindow::DesktopWindow(const Options& options, const SaveFolder& save,
                             const std::string& assetDir)
    : placementFile_(save.File("window.txt").string()) {
    // A size asked on the command line wins over the remembered place.
    const auto remembered =
        options.screenGiven ? std::nullopt : WindowPlacement::Load(placementFile_);
    const WindowRect where = WindowPlacement::Choose(remembered, GlContext::UsableDisplayAreas(),
                                                     options.screenWidth, options.screenHeight);
    context_ = GlContext::Windowed("Whisker Drift", where);
    context_->SetIcon(assetDir + "/icon.png");
}

DesktopWindow::~DesktopWindow() = default;

int DesktopWindow::Run(Engine& engine, long long frames) {
    SdlEvents events;
    Input& input = *engine.services().Find<Input>();
    Screen& screen = *engine.services().Find<Screen>();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double gameClock = 0;  // real time while playing: a pause does not count
    bool wasPaused = false;
    int exitCode = 0;
    for (long long played = 0; frames < 0 || played < frames;) {
        if (int signal = StopSignalReceived()) {
            exitCode = ExitCodeForSignal(signal);
            break;
        }
        if (TakeComeForwardRequest()) context_->ComeForward();
        if (!events.Pump(input, screen)) break;
        const SdlEvents::Requests& asked = events.requests();
        for (int i = 0; i < asked.toggleFullscreen; ++i) context_->ToggleFullscreen();
        const auto askQuit = [&] {
            const SystemLanguage* language = engine.services().Find<SystemLanguage>();
            return QuitQuestion::Ask(context_->Window(), language && language->IsJapanese());
        };
        bool quit = false;
        for (int i = 0; i < asked.back && !quit; ++i) quit = !GoBack(engine, askQuit);
        if (quit) break;
        if (asked.wheel != 0) ScrollLists(engine, asked.wheel, events.pointer());
        int w = 0, h = 0;
        context_->DrawableSize(w, h);
        if (w != screen.width || h != screen.height) screen.Resize(w, h);

        if (events.paused() != wasPaused) {
            wasPaused = events.paused();
            SdlMixer::HoldStill(wasPaused);
            if (DebugLog* log = engine.services().Find<DebugLog>())
                log->Write(wasPaused ? "window: in the background, the game holds still"
                                     : "window: playing again");
        }
        if (events.paused()) {
            // Held still: the field, its timers and routines wait. Unfocused but seen, the
            // picture is kept up to date when the desktop asks; minimised, nothing is drawn.
            if (asked.redraw && !events.minimised()) engine.RedrawFrame();
            SdlEvents::WaitForEvent(kPausedWakeMilliseconds);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = static_cast<double>(now - last) / frequency;
        last = now;
        gameClock += dt;
        engine.RunFrame(dt, gameClock);
        ++played;
        // Vsync paces the loop where the driver gives it; otherwise hold to the target rate.
        const double frameBudget = 1.0 / engine.targetFrameRate();
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < frameBudget) SDL_Delay(static_cast<Uint32>((frameBudget - spent) * 1000.0));
    }
    if (!WindowPlacement::Save(placementFile_, context_->Placement()))
        if (DebugLog* log = engine.services().Find<DebugLog>())
            log->Write("window: cannot remember its place");
    return exitCode;
}

}  // namespace wd::app
