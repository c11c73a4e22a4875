#pragma once
// A play field for the touch input and the feedback services: physics and animation
// installed, the input state fed to the frame and routed to the UI, a recording mixer behind the
// shipped sounds, the shipped art, a main camera, the touch input with its sounds gated by the cat
// folder, and holdable toys to pick up.
#include <memory>
#include <string>
#include <vector>

#include "content/EffectTemplates.h"
#include "content/GameAssets.h"
#include "engine/anim/InstallAnimation.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/core/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/InstallPhysics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/InstallInput.h"
#include "game/input/MyInput.h"
#include "game/objects/HoldAction.h"
#include "tests/support/PlayFieldWorld.h"

namespace wd::game::test {

class InputWorld {
public:
    explicit InputWorld(const std::filesystem::path& saveDir) : world(saveDir) {
        Engine& e = world.engine;
        InstallPhysics(e);
        InstallAnimation(e);
        input = &InstallInput(e, true);
        auto recorder = std::make_unique<RecordingMixer>([&e] { return e.time().time(); });
        mixer = recorder.get();
        Mixer& m = e.services().Set<Mixer>(std::move(recorder));
        e.services().Set(std::make_unique<AudioLibrary>(m, std::string(WD_ASSET_DIR) + "/sounds"));
        e.services().Set(content::GameAssets::Load(WD_ASSET_DIR));
    }

    /// Starts the field; `extra` adds more to the scene.
    ControlSequence& Start(const std::function<void(Scene&, ControlSequence&)>& extra = {},
                           const std::string& catalogue = SmallCatalogue()) {
        ControlSequence& hub =
            world.Start(catalogue, SavingFolders(), true, 1, [&](Scene& scene, ControlSequence& h) {
                Camera& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
                camera.SetMain(true);
                myInput = &scene.CreateObject("MyInput").AddComponent<MyInput>();
                content::AttachInputSounds(*myInput);
                h.input = myInput;
                if (extra) extra(scene, h);
            });
        myInput->checkFolderActive = hub.GetFolder(FolderType::Neko);
        return hub;
    }

    /// A holdable toy of radius 0.5 at world point `at`, out of gravity's reach.
    HoldAction& Toy(Vec2 at) {
        Scene& scene = *world.engine.activeScene();
        SceneObject& obj = scene.CreateObject("Toy");
        obj.transform().SetPosition(Vec3(at, 0));
        obj.AddComponent<Rigidbody2D>().SetGravityScale(0);
        obj.AddComponent<CircleCollider2D>();
        HoldAction& hold = obj.AddComponent<HoldAction>();
        hold.enableHold = true;
        return hold;
    }

    /// The screen pixel over a world point.
    Vec2 Screen(Vec2 world_) {
        return Camera::Main(world.engine)->WorldToScreenPoint(Vec3(world_, 0)).xy();
    }
    void Touch(int finger, Touch::Phase phase, Vec2 at) {
        input->QueueTouch(finger, phase, Screen(at));
        Frames(1);
    }
    /// A finger moving in a straight line, one step per frame.
    void Drag(int finger, Vec2 from, Vec2 to, int frames) {
        for (int i = 1; i <= frames; ++i)
            Touch(finger, Touch::Phase::Moved, from + (to - from) * (float(i) / frames));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.engine.RunFixedFrame();
    }
    /// How many times the clip started since the last Clear.
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& e : mixer->entries())
            if (e.kind == RecordingMixer::Entry::Kind::Play && e.clip == clip) ++n;
        return n;
    }

    PlayFieldWorld world;
    Input* input = nullptr;
    RecordingMixer* mixer = nullptr;
    MyInput* myInput = nullptr;
};

}  // namespace wd::game::test
