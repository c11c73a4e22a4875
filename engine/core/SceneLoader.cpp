/*
 * Keeps builders by scene name and runs one load at a time. LoadAsync opens a build on a detached
 * scene; each Advance then runs one step or just counts a frame, until a call finds the load
 * prepared and allowed and gives the scene away. The caller shares the handle in pending_, and can
 * hold activation back through it.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Scene.h"

namespace wd {

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {}

SceneLoader::~SceneLoader() { Abandon(); }

void SceneLoader::Register(const std::string& name, Builder builder) {
    builders_[name] = [builder = std::move(builder)] { return Steps{builder}; };
}

void SceneLoader::RegisterInSteps(const std::string& name, StepsMaker steps) {
    builders_[name] = std::move(steps);
}

SceneLoader::Steps SceneLoader::StepsOf(const std::string& name) const {
    auto it = builders_.find(name);
    if (it == builders_.end()) throw std::runtime_error("no scene named \"" + name + "\"");
    return it->second();
}

void SceneLoader::Abandon() {
    incoming_.reset();
    steps_.clear();
    pending_.reset();
}

std::shared_ptr<AsyncSceneLoad> SceneLoader::LoadAsync(const std::string& name) {
    // Loads start inside the frame, where nothing may throw: an unknown name is refused.
    if (!Has(name)) return nullptr;
    Abandon();
    pending_ = std::make_shared<AsyncSceneLoad>();
    pending_->sceneName = name;
    steps_ = StepsOf(name);
    stepsBuilt_ = 0;
    incoming_ = std::make_unique<Scene>(engine_, name);
    incoming_->OpenBuild();
    // With kPrepareFrames at 2, a one-step scene still takes 2 frames, and a five-step scene takes
    // 5.
    framesToPrepare_ = std::max(kPrepareFrames, static_cast<int>(steps_.size()));
    framesPrepared_ = 0;
    return pending_;
}

bool SceneLoader::Load(const std::string& name) {
    if (!LoadAsync(name)) return false;
    // Preparation counts as finished with no step run, so Advance skips its one-a-frame branch and
    // builds every step in one call.
    framesPrepared_ = framesToPrepare_;
    pending_->progress = 0.9f;
    return true;
}

void SceneLoader::BuildStep() { steps_[stepsBuilt_++](*incoming_); }

std::unique_ptr<Scene> SceneLoader::Advance() {
    if (!pending_) return nullptr;
    if (framesPrepared_ < framesToPrepare_) {
        if (stepsBuilt_ < steps_.size()) BuildStep();
        ++framesPrepared_;
        // With 5 frames to prepare, the first gives 0.18 and the last 0.9.
        pending_->progress = 0.9f * static_cast<float>(framesPrepared_) / framesToPrepare_;
        return nullptr;
    }
    if (!pending_->allowSceneActivation) return nullptr;
    // A load told to take over at once builds what it has not built yet now.
    while (stepsBuilt_ < steps_.size()) BuildStep();
    pending_->progress = 1;
    pending_->isDone = true;
    // Moved out first, since Abandon destroys whatever incoming_ still holds.
    std::unique_ptr<Scene> built = std::move(incoming_);
    Abandon();
    return built;
}

}  // namespace wd
