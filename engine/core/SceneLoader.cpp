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
    Get(name);  // an unknown scene is an error of the caller, reported at once
    pending_ = std::make_shared<AsyncSceneLoad>();
    pending_->sceneName = name;
    framesPrepared_ = 0;
    return pending_;
}

void SceneLoader::Load(const std::string& name) {
    LoadAsync(name);
    framesPrepared_ = kPrepareFrames;
    pending_->progress = 0.9f;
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
