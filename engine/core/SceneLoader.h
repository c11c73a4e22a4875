#pragma once
// Scenes by name and their loading. A scene is built by a registered builder. An
// asynchronous load reports progress up to 0.9 while it prepares, then waits while its
// activation is held back; once allowed, the new scene replaces the active one at the end
// of that frame (objects kept across loads stay).
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace wd {

class Scene;

struct AsyncSceneLoad {
    std::string sceneName;
    /// 0 to 0.9 while loading, 0.9 while activation is held back, 1 when done.
    float progress = 0;
    /// Set to let the loaded scene take over.
    bool allowSceneActivation = true;
    bool isDone = false;
};

class SceneLoader {
public:
    using Builder = std::function<void(Scene&)>;
    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    const Builder& Get(const std::string& name) const;

    /// Starts a load; the returned handle shows its progress.
    std::shared_ptr<AsyncSceneLoad> LoadAsync(const std::string& name);
    /// A load that takes over at the end of this frame.
    void Load(const std::string& name);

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
