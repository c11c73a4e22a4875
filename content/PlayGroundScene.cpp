#include "content/PlayGroundScene.h"

#include <memory>

#include "content/GameAssets.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/TextAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/ControlSequence.h"
#include "game/data/CSVData.h"
#include "game/data/MessageData.h"
#include "game/data/MySaveData.h"

namespace wd::content {

namespace {

using game::ControlSequence;

void AddCamera(Scene& scene) {
    SceneObject& obj = scene.CreateObject("Main Camera");
    obj.transform().SetPosition({0, 0, -10});
    Camera& camera = obj.AddComponent<Camera>();
    camera.SetMain(true);
    camera.SetOrthographicSize(5.0f);
    camera.SetBackgroundColor(Color::Bytes(250, 226, 205));
}

void AddBackground(Scene& scene, GameAssets& assets) {
    SceneObject& obj = scene.CreateObject("BackGround");
    obj.transform().SetPosition({0, 0, 50});
    SpriteRenderer& sprite = obj.AddComponent<SpriteRenderer>();
    sprite.SetSprite(&assets.SpriteNamed("background"));
    sprite.SetSortingLayerName("Background");
}

/// The catalogue, the message table and the save store, all reached through the hub.
void AddData(Scene& scene, ControlSequence& hub, GameAssets& assets) {
    SceneObject& data = scene.CreateObject("Data");
    auto& csv = scene.CreateObject("CSVData", &data).AddComponent<game::CSVData>();
    csv.fileData = std::make_shared<const TextAsset>(TextAsset::Load(assets.PathOf("tables/catalogue.csv")));
    hub.csvData = &csv;
    auto& messages = scene.CreateObject("MessageData", &data).AddComponent<game::MessageData>();
    messages.fileData = std::make_shared<const TextAsset>(TextAsset::Load(assets.PathOf("tables/messages.csv")));
    hub.messageData = &messages;
    auto& save = scene.CreateObject("MySaveData", &data).AddComponent<game::MySaveData>();
    save.controlSequence = &hub;
    hub.saveData = &save;
}

}  // namespace

void BuildPlayGround(Scene& scene) {
    GameAssets& assets = AssetsOf(scene.engine());
    AddCamera(scene);
    AddBackground(scene, assets);
    SceneObject& hubObject = scene.CreateObject("ControlSequence");
    ControlSequence& hub = hubObject.AddComponent<ControlSequence>();
    AddData(scene, hub, assets);
}

}  // namespace wd::content
