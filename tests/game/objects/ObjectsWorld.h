#pragma once
// A real play field for the holdables: the data world of the game tests (SQLite store in a
// temp folder, catalogue, save store, hub) with physics, animators, the shipped art, a
// recording mixer with the shipped sounds, the touch input, the game's balloon tuning with
// its marks, and folders filled with the real creature and balloon templates.
#include <memory>
#include <stdexcept>
#include <string>

#include "content/BalloonTemplates.h"
#include "content/CreatureTemplates.h"
#include "content/GameAssets.h"
#include "content/SpawnerContent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/InstallAnimation.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/InstallPhysics.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/control/GlobalParam.h"
#include "game/data/ParamString.h"
#include "game/field/MyBalloonParam.h"
#include "game/input/MyInput.h"
#include "game/objects/BalloonAction.h"
#include "game/objects/NekoAction.h"
#include "tests/support/PlayFieldWorld.h"

namespace wd::game::test {

/// The rows the tests draw on: a cat, an animal, an accessory, an item and a balloon.
inline std::string ObjectsCatalogue() {
    return Catalogue({Row("N1", "001", "Neko", 1, 0, 0), Row("?", "", "Neko", 0),
                      Row("D1", "101", "OtherAnimal"), Row("A1", "201", "Accessory", 1, 1),
                      Row("I1", "301", "Item", 1, 4), Row("B1", "", "Balloon")});
}

class ObjectsWorld {
public:
    explicit ObjectsWorld(const std::filesystem::path& saveDir, int nekoMax = 5)
        : world(saveDir), nekoMax_(nekoMax) {
        Engine& e = world.engine;
        InstallPhysics(e);
        InstallAnimation(e);
        e.services().Set(content::GameAssets::Load(WD_ASSET_DIR));
        auto recording = std::make_unique<RecordingMixer>();
        mixer = recording.get();
        e.services().Set<Mixer>(std::move(recording));
        e.services().Set(
            std::make_unique<AudioLibrary>(*mixer, std::string(WD_ASSET_DIR) + "/sounds"));
    }

    /// Starts the field and runs its first frame (the Setups).
    ControlSequence& Start() {
        Engine& e = world.engine;
        auto fill = [&e](auto templates) {
            return [&e, templates](FolderControl& f) { f.template1Array = templates(e); };
        };
        FolderSetup neko{FolderType::Neko,
                         nekoMax_,
                         SaveType::OverWriteOnly,
                         nekoMax_,
                         1,
                         true,
                         [&e](FolderControl& f) {
                             f.template1Array = content::NekoTemplates(e);
                             f.template2Array = content::BigNekoTemplates(e);
                         }};
        FolderSetup balloons{
            FolderType::Balloon, 10, SaveType::None, 0, 0, false, [&e](FolderControl& f) {
                f.template1Array = content::BalloonTemplates(e).template1Array;
            }};
        hub = &world.Start(ObjectsCatalogue(),
                           {neko,
                            {FolderType::OtherAnimal, 3, SaveType::OverWriteOnly, 3, 1, true,
                             fill([](Engine& en) { return content::OtherAnimalTemplates(en); })},
                            {FolderType::Accessory, 3, SaveType::OverWriteOnly, 3, 1, true,
                             fill([](Engine& en) { return content::AccessoryTemplates(en); })},
                            {FolderType::Item, 2, SaveType::OverWriteOnly, 2, 1, true,
                             fill([](Engine& en) { return content::ItemTemplates(en); })},
                            balloons,
                            {FolderType::RemoveTemporary, 0, SaveType::None, 0, 0, false, {}}},
                           true, 1, [this](Scene& scene, ControlSequence& h) {
                               input = &scene.CreateObject("MyInput").AddComponent<MyInput>();
                               h.input = input;
                               h.balloonParam = &content::BuildBalloonParam(scene);
                           });
        return *hub;
    }

    FolderControl& Folder(FolderType type) const { return *hub->GetFolder(type); }

    /// A record of the catalogue row `id`.
    std::shared_ptr<ParamString> Record(const std::string& id) const {
        auto ps = std::make_shared<ParamString>();
        ps->CSV2Param(*hub->csvData->dataForDic.Find(id));
        return ps;
    }

    /// A character of row `id` made by the hub at `p`, in `mode`.
    template <class T = CharaAction>
    T& AddChara(const std::string& id, Vec3 p,
                CharaAction::StartMode mode = CharaAction::StartMode::Normal) {
        SceneObject* obj = hub->AddAnimal(p, Record(id));
        T* chara = obj->GetComponent<T>();
        chara->startMode = mode;
        return *chara;
    }

    /// The balloon of template `index` in flight, with `passengers` creatures of row `rider`
    /// riding at its seats; set up by one frame.
    BalloonAction& AddBalloon(int index = 0, int passengers = 0, bool movieReward = false,
                              const std::string& rider = "N1") {
        FolderControl& folder = Folder(FolderType::Balloon);
        SceneObject& obj =
            hub->scene().Instantiate(*folder.template1Array[static_cast<size_t>(index)]);
        auto& balloon = *obj.GetComponent<BalloonAction>();
        balloon.controlSequence = hub;
        balloon.balloonParam = Record("B1");
        balloon.carryNumber[0] = passengers;
        for (Vec3 seat : balloon.GetNekoPosition(BalloonAction::BalloonType::Normal))
            AddChara(rider, seat, CharaAction::StartMode::InBalloon)
                .transform()
                .SetParent(&obj.transform(), true);
        balloon.SetMovieRewardFlag(movieReward);
        obj.transform().SetParent(&folder.transform(), true);
        Frame();
        return balloon;
    }

    /// The `i`-th character riding `balloon`.
    static CharaAction& Rider(const BalloonAction& balloon, int i = 0) {
        for (Transform* child : balloon.transform().children())
            if (auto* chara = child->object().GetComponent<CharaAction>(); chara && i-- == 0)
                return *chara;
        throw std::logic_error("no such rider");
    }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.engine.RunFixedFrame();
    }
    PreferenceStore& prefs() { return world.prefs(); }

    PlayFieldWorld world;
    ControlSequence* hub = nullptr;
    MyInput* input = nullptr;
    RecordingMixer* mixer = nullptr;

private:
    int nekoMax_;
};

}  // namespace wd::game::test
