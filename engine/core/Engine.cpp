/*
 * Runs the frame loop over two scenes, the active one and the one kept across loads, and swaps the
 * active scene. RunFrame takes both scenes through each step before the next step begins. Only its
 * loader step replaces the active scene within a frame, while StartScene does so directly between
 * frames.
 */
#include "engine/core/Engine.h"

#include <cassert>

#include "engine/core/Scene.h"

namespace wd {

Engine::Engine() : loader_(*this), kept_(std::make_unique<Scene>(*this, "Kept")) {}

Engine::~Engine() {
    // Torn down by hand while the engine's other members still exist, since components can reach
    // them through engine().
    loader_.Abandon();
    active_.reset();
    kept_.reset();
}

void Engine::AddPhaseHook(Phase phase, Hook hook) {
    hooks_[static_cast<int>(phase)].push_back(std::move(hook));
}

void Engine::AddFrameHook(Phase phase, FrameHook hook) {
    frameHooks_[static_cast<int>(phase)].push_back(std::move(hook));
}

Scene& Engine::StartScene(const std::string& name) {
    // Looked up before the reset, so an unknown name throws while the old scene still stands.
    const SceneLoader::Steps steps = loader_.StepsOf(name);
    active_.reset();  // the old scene's objects are destroyed before the new ones exist
    active_ = std::make_unique<Scene>(*this, name);
    Scene& scene = *active_;
    scene.Build([&] {
        for (const SceneLoader::Builder& step : steps) step(scene);
    });
    return scene;
}

void Engine::TakeOver(std::unique_ptr<Scene> next) {
    active_.reset();  // the old scene's objects are destroyed before the new ones are shown
    active_ = std::move(next);
    // Closed only once active_ points to it, so code run by the closing finds this scene as the
    // active one.
    active_->CloseBuild();
}

void Engine::KeepAcrossLoads(SceneObject& obj) {
    if (obj.parentObject()) obj.transform().SetParent(nullptr, true);
    Scene& from = obj.scene();
    // Checked after the unparenting, so a child inside the kept scene still becomes a root.
    if (&from == kept_.get()) return;
    from.TransferRoot(obj, *kept_);
}

SceneObject* Engine::Find(const std::string& path, bool includeInactive,
                          const std::function<bool(const SceneObject&)>& accept) const {
    SceneObject* found = active_ ? active_->Find(path, includeInactive, accept) : nullptr;
    return found ? found : kept_->Find(path, includeInactive, accept);
}

void Engine::RunHooks(Phase phase) {
    // A hook must not add another to its own phase while running, as the growing vector would
    // invalidate this loop.
    for (auto& hook : frameHooks_[static_cast<int>(phase)]) hook();
    for (auto& hook : hooks_[static_cast<int>(phase)]) {
        if (active_) hook(*active_);
        hook(*kept_);
    }
}

void Engine::RunFrame(double frameSeconds, double realNow) {
    assert(!inFrame_ && "RunFrame does not nest");
    inFrame_ = true;
    time_.BeginFrame(frameSeconds, realNow);
    // The active scene cannot change before the destruction phase.
    Scene* scenes[2] = {active_.get(), kept_.get()};

    RunHooks(Phase::Input);
    RunHooks(Phase::Physics);
    // Setups finish in both scenes before either ticks, so a Tick can rely on the other scene's
    // pending Setup having run.
    for (Scene* s : scenes)
        if (s) s->RunPendingSetups();
    for (Scene* s : scenes)
        if (s) s->RunTicks();
    for (Scene* s : scenes)
        if (s) s->ResumeRoutines();
    RunHooks(Phase::Animation);
    for (Scene* s : scenes)
        if (s) s->FlushDestroyed(time_.time());
    // The pointers in `scenes` may dangle from here on. RunHooks reads active_ afresh, so a new
    // scene is drawn in this same frame.
    if (std::unique_ptr<Scene> next = loader_.Advance()) TakeOver(std::move(next));
    RunHooks(Phase::Render);
    inFrame_ = false;
}

void Engine::RedrawFrame() {
    assert(!inFrame_ && "RedrawFrame runs between frames");
    inFrame_ = true;
    RunHooks(Phase::Render);
    inFrame_ = false;
}

void Engine::RunFixedFrame(double frameSeconds) {
    // Advanced before the frame: two calls of 0.5 pass 0.5, then 1.0.
    simulatedRealtime_ += frameSeconds;
    RunFrame(frameSeconds, simulatedRealtime_);
}

}  // namespace wd
