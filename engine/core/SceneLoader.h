#pragma once
// Scenes by name and their loading. A scene is built by a registered builder, in one step or
// several, inside one open build (Scene::OpenBuild), so that every component of the scene
// is prepared once it all exists.
// A load never happens in the middle of a frame. An asynchronous load builds the new scene
// beside the active one, a step a frame in the destruction phase, for a few frames at the
// least (progress up to 0.9); nothing of it is shown, set up or ticked meanwhile. Then it
// waits while its activation is held back; once allowed, the new scene replaces the active
// one in the destruction phase of that frame: the old scene's objects are destroyed, objects
// kept across loads stay, the new scene's components are prepared and shown, and their
// Setups run in the next frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncSceneLoad.h"

namespace wd {

class Engine;
class Scene;

class SceneLoader {
public:
    using Builder = std::function<void(Scene&)>;
    /// The steps of one build of a scene, in order: an asynchronous load runs one a frame.
    using Steps = std::vector<Builder>;
    /// Makes the steps of one build afresh, so that they may share what they make.
    using StepsMaker = std::function<Steps()>;

    explicit SceneLoader(Engine& engine);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    /// A scene built in one step.
    void Register(const std::string& name, Builder builder);
    /// A scene built in steps, which a load spreads over frames.
    void RegisterInSteps(const std::string& name, StepsMaker steps);
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    /// The steps of one build of a registered scene; throws std::runtime_error for an
    /// unknown name (a start-up error: Engine::StartScene reports it).
    Steps StepsOf(const std::string& name) const;

    /// Starts a load (replacing one in progress, whose scene built so far is destroyed); the
    /// returned handle shows its progress. An unknown name starts nothing and gives nullptr.
    std::shared_ptr<AsyncSceneLoad> LoadAsync(const std::string& name);
    /// A load that takes over at the end of this frame; false (and nothing) for an unknown name.
    bool Load(const std::string& name);

    /// Called once a frame, in the destruction phase: runs the pending load's next build step
    /// beside the active scene, or, once the load is prepared and allowed to take over,
    /// hands over its scene with its build still open: the engine makes it the active scene
    /// and then closes the build. Null on other frames.
    std::unique_ptr<Scene> Advance();
    bool loading() const { return pending_ != nullptr; }
    /// The scene a load is building, out of reach of the frame; null when none is.
    const Scene* building() const { return incoming_.get(); }
    /// Destroys the scene of a load in progress and forgets the load.
    void Abandon();

    /// How many frames a load spends preparing before it may activate, at the least: a
    /// scene of more steps prepares for as many frames as it has steps.
    static constexpr int kPrepareFrames = 2;

private:
    /// Runs the next step of the pending load's build.
    void BuildStep();

    Engine& engine_;
    std::map<std::string, StepsMaker> builders_;
    std::shared_ptr<AsyncSceneLoad> pending_;
    std::unique_ptr<Scene> incoming_;  ///< the pending load's scene, its build open
    Steps steps_;                      ///< the pending load's build steps
    std::size_t stepsBuilt_ = 0;
    int framesToPrepare_ = 0;
    int framesPrepared_ = 0;
};

}  // namespace wd
