#pragma once
// A real play field for the spawner: the hub with the catalogue, the save store, the tuning,
// the sound service, the folders of every passenger kind and the spawner's own folders with
// their timer, on the physics and animation the game installs. Balloons and passengers are
// small templates with the real balloon and character behaviours.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "content/SpawnerContent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/InstallAnimation.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/InstallPhysics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/CSVCell.h"
#include "game/data/ParamString.h"
#include "game/field/FolderBalloon.h"
#include "game/field/MyBalloonParam.h"
#include "game/field/ScreenOutside.h"
#include "game/input/MyInput.h"
#include "game/input/MySound.h"
#include "game/objects/AccessoryAction.h"
#include "game/objects/BalloonAction.h"
#include "game/objects/ItemAction.h"
#include "game/objects/NekoAction.h"
#include "tests/support/PlayFieldWorld.h"

namespace wd::game::test {

/// The parameters every character and balloon animator offers.
inline AnimatorControllerRef PlainController() {
    auto graph = std::make_shared<AnimatorController>("Plain");
    graph->AddBool("InBalloon")
        .AddBool("Hold")
        .AddBool("Bomb")
        .AddTrigger("Jump")
        .AddTrigger("Remove");
    graph->AddInteger("MoveDir");
    graph->AddState("Idle");
    return graph;
}

template <class Chara>
TemplateRef PassengerTemplate(const std::string& name) {
    return MakeTemplate(name, [](SceneObject& root) {
        root.AddComponent<Rigidbody2D>();
        root.AddComponent<CircleCollider2D>();
        root.AddComponent<Chara>();
        root.AddComponent<Animator>(PlainController());
    });
}

/// A balloon of the given sprite: a body with a collider, a drift and a far edge.
inline TemplateRef BalloonTemplate(const std::string& name, const Sprite* body) {
    return MakeTemplate(name, [body](SceneObject& root) {
        SceneObject& bodyObj = root.scene().CreateObject("Body", &root);
        bodyObj.AddComponent<SpriteRenderer>().SetSprite(body);
        root.AddComponent<Rigidbody2D>().SetBodyType(Rigidbody2D::BodyType::Kinematic);
        root.AddComponent<CircleCollider2D>().SetRadius(0.9f);
        root.AddComponent<ScreenOutside>().type = ScreenOutside::OutType::LeftToDestroy;
        BalloonAction& balloon = root.AddComponent<BalloonAction>();
        balloon.bodyObj = &bodyObj;
        balloon.carryNumber = {3, 1, 1, 2, 1};
        balloon.enableHold = true;
        root.AddComponent<Animator>(PlainController());
    });
}

class SpawnerWorld {
public:
    SpawnerWorld() {
        InstallPhysics(world.engine);
        InstallAnimation(world.engine);
        world.engine.services().Set(content::GameAssets::Load(WD_ASSET_DIR));
    }

    /// The shipped catalogue's balloon rows, one template each, in catalogue order.
    static constexpr int kBalloonRows = 11;

    /// Starts the field on `catalogue` (the shipped one when empty) and runs one frame.
    ControlSequence& Start(std::string catalogue = {}) {
        if (catalogue.empty()) catalogue = ShippedCatalogue();
        content::GameAssets& assets = content::AssetsOf(world.engine);
        std::vector<TemplateRef> balloons;
        for (int i = 0; i < kBalloonRows; ++i)
            balloons.push_back(BalloonTemplate("Balloon" + std::to_string(i),
                                               &assets.SpriteNamed("balloon_pink")));
        std::vector<FolderSetup> folders{
            {FolderType::Neko, 30, SaveType::OverWriteOnly, 0, 0, false,
             [](FolderControl& f) {
                 f.template1Array = {PassengerTemplate<NekoAction>("Neko")};
                 f.template2Array = {PassengerTemplate<NekoAction>("NekoBig")};
             }},
            {FolderType::OtherAnimal, 10, SaveType::OverWriteOnly, 0, 0, false, {}},
            {FolderType::Accessory, 10, SaveType::OverWriteOnly, 0, 0, false, {}},
            {FolderType::Item, 10, SaveType::OverWriteOnly, 0, 0, false, {}},
            {FolderType::RemoveTemporary, 0, SaveType::None, 0, 0, false, {}}};
        const std::vector<TemplateRef> animals(4, PassengerTemplate<NekoAction>("Animal"));
        const std::vector<TemplateRef> accessories(5,
                                                   PassengerTemplate<AccessoryAction>("Accessory"));
        const std::vector<TemplateRef> items(5, PassengerTemplate<ItemAction>("Item"));
        folders[1].fill = [animals](FolderControl& f) { f.template1Array = animals; };
        folders[2].fill = [accessories](FolderControl& f) { f.template1Array = accessories; };
        folders[3].fill = [items](FolderControl& f) { f.template1Array = items; };
        ControlSequence& hub =
            world.Start(catalogue, folders, true, 1, [&](Scene& scene, ControlSequence& h) {
                h.balloonParam = &content::BuildBalloonParam(scene);
                MySound& sound = scene.CreateObject("Sound").AddComponent<MySound>();
                h.sound = &sound;
                MyInput& input = scene.CreateObject("Input").AddComponent<MyInput>();
                h.input = &input;
                SceneObject& container = scene.CreateObject("SpawnerFolders");
                spawner_ = &content::BuildSpawnerFolders(scene, container, balloons).balloon;
                h.folderArray.push_back(&container);
            });
        hub_ = &hub;
        return hub;
    }

    static std::string ShippedCatalogue() {
        std::ifstream in(std::string(WD_ASSET_DIR) + "/tables/catalogue.csv", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    FolderBalloon& spawner() { return *spawner_; }
    ControlSequence& hub() { return *hub_; }
    MyBalloonParam& tuning() { return *hub_->balloonParam; }
    FolderControl& next() { return *spawner_->nextBalloon; }

    /// The balloon waiting in NextBalloon (built now if none waits).
    BalloonAction& Waiting() {
        if (next().transform().childCount() == 0) spawner().MakeNextTemplate();
        return *next().transform().GetChild(0).object().GetComponent<BalloonAction>();
    }
    /// Builds the next balloon and takes it out of the way; returns its kind's passengers.
    BalloonAction& BuildAndPark() {
        BalloonAction& balloon = Waiting();
        balloon.transform().SetParent(nullptr, true);
        return balloon;
    }
    /// Which balloon kind a built balloon is, by the pool its row came from.
    FolderBalloon::BalloonType KindOf(const BalloonAction& balloon) {
        const CSVCell* row = balloon.balloonParam->csvCell.get();
        for (int k = 0; k < static_cast<int>(FolderBalloon::BalloonType::Max); ++k) {
            const auto* pool = spawner().PoolOf(static_cast<FolderBalloon::BalloonType>(k));
            if (pool && std::any_of(pool->begin(), pool->end(),
                                    [&](const auto& c) { return c.get() == row; }))
                return static_cast<FolderBalloon::BalloonType>(k);
        }
        return FolderBalloon::BalloonType::Max;
    }
    /// The passengers' records in child order.
    static std::vector<ParamString*> Passengers(const BalloonAction& balloon) {
        std::vector<ParamString*> records;
        for (Transform* child : balloon.transform().children())
            if (auto* chara = child->object().GetComponent<CharaAction>())
                records.push_back(chara->param.get());
        return records;
    }

    TempFolder dir;
    PlayFieldWorld world{dir.Path()};

private:
    FolderBalloon* spawner_ = nullptr;
    ControlSequence* hub_ = nullptr;
};

}  // namespace wd::game::test
