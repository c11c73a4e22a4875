#pragma once
// Scenes by name and their loading. A scene is built by a registered builder (inside one
// Scene::Build, so every component of the scene is prepared once it all exists).
// A load never happens in the middle of a frame: an asynchronous load spends a few frames
// preparing (progress up to 0.9), then waits while its activation is held back; once
// allowed, the new scene replaces the active one in the destruction phase of that frame:
// the old scene's objects are destroyed, objects kept across loads stay, and the new
// scene's Setups run in the next frame.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/AsyncSceneLoad.h"

namespace wd {

class Scene;

class SceneLoader {
public:
    using Builder = std::function<void(Scene&)>;
    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    /// The builder of a registered scene; throws std::runtime_error for an unknown name
    /// (a start-up error: Engine::StartScene reports it).
    const Builder& Get(const std::string& name) const;

    /// Starts a load (replacing one in progress); the returned handle shows its progress.
    /// An unknown name starts nothing and gives nullptr.
    std::shared_ptr<AsyncSceneLoad> LoadAsync(const std::string& name);
    /// A load that takes over at the end of this frame; false (and nothing) for an unknown name.
    bool Load(const std::string& name);

    /// Called once a frame: advances the pending load; returns the name of the scene to
    /// activate now, or an empty string.
    std::string Advance();
    bool loading() const { return pending_ != nullptr; }

    /// How many frames a load spends preparing before it may activate.
    static constexpr int kPrepareFrames = 2;

private:
    std::map<std::string, Builder> builders_;
    std::shared_ptr<AsyncSceneLoad> pending_;
    int framesPrepared_ = 0;
};

}  // namespace wd
