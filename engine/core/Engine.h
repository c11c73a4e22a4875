#pragma once
// The engine: time, the one random generator, program-wide services, the active scene plus
// the scene of objects kept across loads, and the frame loop.
//
// One frame (RunFrame), top to bottom:
//   1. Input       platform events become the input state          (hooks of Phase::Input)
//   2. Physics     UI touch routing first (InstallUi's frame hook: UiInput::Update), then
//                  fixed steps for the elapsed time; body poses copied to transforms
//                                                                  (hooks of Phase::Physics)
//   3. Setup       every pending Setup, by execution order          (Scene::RunPendingSetups)
//   4. Tick        every set-up, active, enabled component's Tick   (Scene::RunTicks)
//   5. Routines    routines whose wait is over resume               (Scene::ResumeRoutines)
//   6. Animation   animators take transitions (old StateExit before new StateEnter), then
//                  StateTick, curves and clip events               (hooks of Phase::Animation)
//   7. Destruction objects due for destruction go, memory of destroyed objects is freed;
//                  then a scene load builds its next step beside the active scene, or,
//                  built and allowed, replaces the active scene   (Scene::FlushDestroyed,
//                                                                  SceneLoader::Advance)
//   8. Render      the frame is drawn                              (hooks of Phase::Render)
// Each of steps 3 to 7 runs for the active scene first, then for the kept scene. Objects
// created during a frame are prepared and shown at once, set up in the next setup phase.
// A game lays its own order over these steps (Whisker Drift's: game/control/GameOrder.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace wd {

class Scene;
class SceneObject;

class Engine {
public:
    enum class Phase { Input, Physics, Animation, Render, Max };
    using Hook = std::function<void(Scene&)>;
    /// Hooks that run once per frame, before the scenes' part of the phase.
    using FrameHook = std::function<void()>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Services& services() { return services_; }
    SceneLoader& scenes() { return loader_; }

    /// Runs `hook` for each scene (active, then kept) in the given phase of every frame.
    void AddPhaseHook(Phase phase, Hook hook);
    /// Runs `hook` once per frame at the start of the given phase.
    void AddFrameHook(Phase phase, FrameHook hook);

    /// Builds the named scene now and makes it the active one, after destroying the old
    /// one. For start-up and tests, between frames; inside a frame use scenes().Load().
    /// An unknown name throws std::runtime_error (a start-up error).
    Scene& StartScene(const std::string& name);
    Scene* activeScene() const { return active_.get(); }
    /// The scene that holds objects kept across loads.
    Scene& keptScene() { return *kept_; }
    /// Keeps an object, with its subtree, alive across scene loads. An object that has a
    /// parent first becomes a root, keeping its world pose.
    void KeepAcrossLoads(SceneObject& obj);
    /// Scene::Find in the active scene, then in the kept scene.
    SceneObject* Find(const std::string& path, bool includeInactive = false,
                      const std::function<bool(const SceneObject&)>& accept = {}) const;

    /// Runs one frame of `frameSeconds` real seconds; `realNow` is the real time since start.
    void RunFrame(double frameSeconds, double realNow);
    /// Runs one frame of the given duration, with real time advancing by the same amount
    /// (headless runs: the same seed then gives the same run).
    void RunFixedFrame(double frameSeconds = 1.0 / 60.0);
    /// Draws the last frame's scene again without advancing anything: no input, physics,
    /// ticks, routines or animation. A paused window (unfocused) shows the field this way,
    /// held still, while its timers wait.
    void RedrawFrame();
    /// True while RunFrame runs.
    bool inFrame() const { return inFrame_; }

    /// Target frames per second asked by the game (the window loop honours it).
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    /// A number no component had before: creation order across scenes.
    std::uint64_t NextCreationIndex() { return ++creationCounter_; }

private:
    void RunHooks(Phase phase);
    /// Makes a loaded scene, its build still open, the active one, then closes its build.
    void TakeOver(std::unique_ptr<Scene> next);

    Time time_;
    Random random_;
    Services services_;
    SceneLoader loader_;
    std::unique_ptr<Scene> kept_;
    std::unique_ptr<Scene> active_;
    std::vector<Hook> hooks_[static_cast<int>(Phase::Max)];
    std::vector<FrameHook> frameHooks_[static_cast<int>(Phase::Max)];
    std::uint64_t creationCounter_ = 0;
    double simulatedRealtime_ = 0;
    int targetFrameRate_ = 60;
    bool inFrame_ = false;
};

}  // namespace wd
