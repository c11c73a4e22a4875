#pragma once
// The engine: time, the one random generator, program-wide services, the active scene and
// the scene of objects kept across loads, and the frame loop.
//
// One frame (RunFrame), in this order:
//   1. Input       platform events become the input state          (hooks of Phase::Input)
//   2. Physics     fixed steps for the elapsed time; body poses copied to transforms
//                                                                  (hooks of Phase::Physics)
//   3. Setup       every pending Setup, by execution order
//   4. Tick        every active, enabled component's Tick, by execution order
//   5. Routines    routines whose wait is over resume
//   6. Animation   animators take transitions (old StateExit before new StateEnter), then
//                  StateTick, curves and clip events               (hooks of Phase::Animation)
//   7. Destruction objects due for destruction go; a requested scene load takes over
//   8. Render      the frame is drawn                              (hooks of Phase::Render)
// Both scenes run every phase, the active scene first.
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

    /// Runs `hook` for each scene in the given phase of every frame, in the order added.
    void AddPhaseHook(Phase phase, Hook hook);
    /// Runs `hook` once per frame at the start of the given phase.
    void AddFrameHook(Phase phase, FrameHook hook);

    /// Builds the named scene now and makes it the active one (replacing any other).
    Scene& StartScene(const std::string& name);
    Scene* activeScene() const { return active_.get(); }
    /// The scene that holds objects kept across loads.
    Scene& keptScene() { return *kept_; }
    /// Keeps a root object (and its subtree) alive across scene loads.
    void KeepAcrossLoads(SceneObject& root);

    /// Runs one frame of `frameSeconds` real seconds; `realNow` is the real time since start.
    void RunFrame(double frameSeconds, double realNow);
    /// Runs one frame of the given duration, with real time advancing by the same amount
    /// (headless runs).
    void RunFixedFrame(double frameSeconds = 1.0 / 60.0);

    /// Target frames per second asked by the game (the window loop honours it).
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    /// A number no component had before: creation order across scenes.
    std::uint64_t NextCreationIndex() { return ++creationCounter_; }

private:
    void RunHooks(Phase phase);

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
};

}  // namespace wd
