#include "engine/core/SceneLoader.h"

#include <stdexcept>

namespace wd {

void SceneLoader::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

const SceneLoader::Builder& SceneLoader::Get(const std::string& name) const {
    auto it = builders_.find(name);
    if (it == builders_.end()) throw std::runtime_error("no scene named \"" + name + "\"");
    return it->second;
}

std::shared_ptr<AsyncSceneLoad> SceneLoader::LoadAsync(const std::string& name) {
    // Loads start inside the frame, where nothing may throw: an unknown name is refused.
    if (!Has(name)) return nullptr;
    pending_ = std::make_shared<AsyncSceneLoad>();
    pending_->sceneName = name;
    framesPrepared_ = 0;
    return pending_;
}

bool SceneLoader::Load(const std::string& name) {
    if (!LoadAsync(name)) return false;
    framesPrepared_ = kPrepareFrames;
    pending_->progress = 0.9f;
    return true;
}

std::string SceneLoader::Advance() {
    if (!pending_) return {};
    if (framesPrepared_ < kPrepareFrames) {
        ++framesPrepared_;
        pending_->progress = 0.9f * static_cast<float>(framesPrepared_) / kPrepareFrames;
        return {};
    }
    if (!pending_->allowSceneActivation) return {};
    pending_->progress = 1;
    pending_->isDone = true;
    std::string name = pending_->sceneName;
    pending_.reset();
    return name;
}

}  // namespace wd
