#pragma once
// A real engine with animation installed and an empty registered scene, plus a state
// behaviour that writes what the animator calls into a shared log.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/InstallAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace wd::test {

using Log = std::shared_ptr<std::vector<std::string>>;

// Logs "enter X", "tick X", "exit X" with the state's name and progress at the call.
class RecordingBehaviour : public StateBehaviour {
public:
    Log log;
    std::vector<float>* progress = nullptr;
    std::function<void(Animator&)> onEnter;

    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override {
        Write("enter", state);
        if (onEnter) onEnter(animator);
    }
    void StateTick(Animator&, const AnimatorStateInfo& state) override { Write("tick", state); }
    void StateExit(Animator&, const AnimatorStateInfo& state) override { Write("exit", state); }

private:
    void Write(const char* step, const AnimatorStateInfo& state) {
        if (log) log->push_back(std::string(step) + " " + state.name);
        if (progress) progress->push_back(state.normalizedTime);
    }
};

class AnimTestScene : public ::testing::Test {
protected:
    AnimTestScene() {
        InstallAnimation(engine);
        engine.scenes().Register("AnimTest", [](Scene&) {});
        scene = &engine.StartScene("AnimTest");
    }

    Animator& MakeAnimator(AnimatorControllerRef controller, const std::string& name = "Cat") {
        return scene->CreateObject(name).AddComponent<Animator>(std::move(controller));
    }

    /// A behaviour factory configuring a RecordingBehaviour on the shared log.
    std::function<void(RecordingBehaviour&)> Records() {
        return [log = log](RecordingBehaviour& b) { b.log = log; };
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFixedFrame();
    }

    /// Runs frames until `done` holds; returns how many ran (or -1 after `limit`).
    int FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            engine.RunFixedFrame();
            if (done()) return i;
        }
        return -1;
    }

    Engine engine;
    Scene* scene = nullptr;
    Log log = std::make_shared<std::vector<std::string>>();
};

}  // namespace wd::test
