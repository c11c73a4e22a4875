#pragma once
// A play field with a flow animator on the hub: the small real world of the game's tests,
// with animation installed, a cat template for the restored cats, and handles to fire the
// flow's triggers and read its state.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/InstallAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "tests/support/PlayFieldWorld.h"
#include "tests/support/TestChara.h"

namespace wd::game::test {

/// The saving folders of the store, a cat template, and the other kinds the screens show.
inline std::vector<FolderSetup> FlowFolders() {
    std::vector<FolderSetup> folders = SavingFolders();
    folders[0].fill = [](FolderControl& f) {
        f.template1Array = {
            MakeTemplate("Cat", [](SceneObject& root) { root.AddComponent<TestChara>(); })};
    };
    folders.push_back({FolderType::OtherAnimal, 0, SaveType::None, 0, 0, false, {}});
    folders.push_back({FolderType::Accessory, 0, SaveType::None, 0, 0, false, {}});
    folders.push_back({FolderType::Collection, 0, SaveType::None, 0, 0, false, {}});
    return folders;
}

/// Puts an object under the folder with an animator and a sound source, as the residents have.
inline SceneObject& AddResident(FolderControl& folder, const std::string& name) {
    SceneObject& obj = folder.scene().CreateObject(name, &folder.object());
    obj.AddComponent<Animator>();
    obj.AddComponent<AudioSource>();
    return obj;
}

class FlowWorld {
public:
    explicit FlowWorld(const std::filesystem::path& saveDir) : world(saveDir) {
        InstallAnimation(world.engine);
    }

    /// Starts the play field with the flow animator playing `flow`.
    ControlSequence& Start(AnimatorControllerRef flow,
                           std::vector<FolderSetup> folders = FlowFolders(),
                           const std::function<void(Scene&, ControlSequence&)>& extra = {}) {
        ControlSequence& hub =
            world.Start(SmallCatalogue(), folders, true, 0, [&](Scene& scene, ControlSequence& h) {
                h.object().AddComponent<Animator>(flow);
                if (extra) extra(scene, h);
            });
        hub_ = &hub;
        Frames(2);
        return hub;
    }

    Animator& flow() const { return *hub_->object().GetComponent<Animator>(); }
    std::string State() const { return flow().currentStateName(); }
    void Fire(const std::string& trigger, int frames = 1) {
        flow().SetTrigger(trigger);
        Frames(frames);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.engine.RunFixedFrame();
    }
    FolderControl& Folder(FolderType type) const { return *hub_->GetFolder(type); }

    PlayFieldWorld world;

private:
    ControlSequence* hub_ = nullptr;
};

}  // namespace wd::game::test
