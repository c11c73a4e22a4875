#include "content/PlayGroundScene.h"

#include <memory>

#include "content/BalloonTemplates.h"
#include "content/CollectionScreen.h"
#include "content/CreatureTemplates.h"
#include "content/DialogTemplates.h"
#include "content/EffectTemplates.h"
#include "content/FieldScreens.h"
#include "content/FlowAnimator.h"
#include "content/FolderTextures.h"
#include "content/GameAssets.h"
#include "content/ItemAnimators.h"
#include "content/RewardContent.h"
#include "content/Roster.h"
#include "content/ScreenLayout.h"
#include "content/SettingsScreen.h"
#include "content/SpawnerContent.h"
#include "content/WarmUp.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/TextAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/control/ControlSequence.h"
#include "game/control/GlobalParam.h"
#include "game/control/MyDebug.h"
#include "game/data/CSVData.h"
#include "game/data/MessageData.h"
#include "game/data/MySaveData.h"
#include "game/field/FolderBalloon.h"
#include "game/field/FolderControl.h"
#include "game/field/MyBalloonParam.h"
#include "game/input/MyInput.h"
#include "game/input/MyParticle.h"
#include "game/input/MySound.h"
#include "game/input/MySoundSettings.h"

namespace wd::content {

namespace {

using game::ControlSequence;
using game::FolderControl;
using Kind = FolderControl::FolderType;
using Save = FolderControl::SaveType;

void AddCamera(Scene& scene) {
    SceneObject& obj = scene.CreateObject("Main Camera");
    obj.transform().SetPosition({0, 0, -10});
    Camera& camera = obj.AddComponent<Camera>();
    camera.SetMain(true);
    camera.SetOrthographicSize(5.0f);
    camera.SetBackgroundColor(Color::Bytes(250, 226, 205));
}

void AddBackground(Scene& scene) {
    SceneObject& obj = scene.CreateObject("BackGround");
    obj.transform().SetPosition({0, 0, 50});
    SpriteRenderer& sprite = obj.AddComponent<SpriteRenderer>();
    sprite.SetSprite(BackgroundPicture(scene.engine()));
    if (auto material = OpaqueMaterial(scene.engine()))
        sprite.SetSharedMaterial(std::move(material));
    sprite.SetSortingLayerName("Background");
    FitBackground(scene, obj);
    // The walls are a tenth of the view thick (half a unit at the least) and a throw is
    // capped at 8 units a second, 0.13 units a step: nothing can pass through a wall, and
    // the time-of-impact pass would only cost the crowd along the walls its time.
    scene.System<PhysicsWorld>().SetContinuousCollision(false);
}

/// The catalogue, the message table and the save store, all reached through the hub.
void AddData(Scene& scene, SceneObject& services, ControlSequence& hub, GameAssets& assets) {
    auto& csv = scene.CreateObject("CSVData", &services).AddComponent<game::CSVData>();
    csv.fileData =
        std::make_shared<const TextAsset>(TextAsset::Load(assets.PathOf("tables/catalogue.csv")));
    hub.csvData = &csv;
    auto& messages = scene.CreateObject("MessageData", &services).AddComponent<game::MessageData>();
    messages.fileData =
        std::make_shared<const TextAsset>(TextAsset::Load(assets.PathOf("tables/messages.csv")));
    messages.myDebug = hub.myDebug;
    messages.dialogTemplateArray = DialogTemplates::Make(assets);
    hub.messageData = &messages;
    auto& save = scene.CreateObject("MySaveData", &services).AddComponent<game::MySaveData>();
    save.controlSequence = &hub;
    hub.saveData = &save;
}

/// Touch input, sounds, particles, the balloon tuning and the developer switches.
void AddServices(Scene& scene, SceneObject& services, ControlSequence& hub) {
    Engine& engine = scene.engine();
    hub.myDebug = &scene.CreateObject("MyDebug", &services).AddComponent<game::MyDebug>();
    auto& input = scene.CreateObject("MyInput", &services).AddComponent<game::MyInput>();
    AttachInputSounds(input);
    hub.input = &input;
    // The settings first, so that the tune starts as loud as the player left it.
    hub.soundSettings =
        &scene.CreateObject("MySoundSettings", &services).AddComponent<game::MySoundSettings>();
    hub.sound = &BuildSoundService(scene, &services);
    auto& particle = scene.CreateObject("MyParticle", &services).AddComponent<game::MyParticle>();
    particle.controlSequence = &hub;
    particle.objArray = MakeEffectTemplates(engine);
    hub.particle = &particle;
    auto& balloonParam = BuildBalloonParam(scene, &services);
    balloonParam.myDebug = hub.myDebug;
    hub.balloonParam = &balloonParam;
}

struct FolderValues {
    Kind type;
    int max;
    int maxX, maxY;
    Save saveType;
    bool enableReset;
};

FolderControl& AddFolder(Scene& scene, SceneObject& container, const FolderValues& v) {
    SceneObject& obj =
        scene.CreateObject(std::string(FolderControl::FolderTypeName(v.type)), &container);
    auto& folder = obj.AddComponent<FolderControl>();
    folder.type = v.type;
    folder.max = v.max;
    folder.maxX = v.maxX;
    folder.maxY = v.maxY;
    folder.saveType = v.saveType;
    folder.enableReset = v.enableReset;
    return folder;
}

/// The play field's folders. The restore grids match the capacities, so every saved
/// creature comes back once: 24 cats on 6 x 4, 6 animals on 3 x 2, 8 accessories on 4 x 2,
/// 4 items on 4 x 1. The cats' folder first, with the templates and patterns of every coat.
FolderControl& AddCatFolder(Scene& scene, SceneObject& container, GameAssets& assets) {
    Engine& engine = scene.engine();
    FolderControl& neko =
        AddFolder(scene, container, {Kind::Neko, 24, 6, 4, Save::EnableDelete, true});
    neko.template1Array = NekoTemplates(engine);
    neko.template2Array = BigNekoTemplates(engine);
    neko.textureArray = NekoPatterns(assets);
    return neko;
}

/// The other folders, after the cats' (the items paint the cats).
void AddOtherFolders(Scene& scene, SceneObject& container, GameAssets& assets,
                     FolderControl& cats) {
    Engine& engine = scene.engine();
    FolderControl& animals =
        AddFolder(scene, container, {Kind::OtherAnimal, 6, 3, 2, Save::EnableDelete, true});
    animals.template1Array = OtherAnimalTemplates(engine);
    animals.textureArray = OtherAnimalPatterns(assets);

    FolderControl& accessories =
        AddFolder(scene, container, {Kind::Accessory, 8, 4, 2, Save::EnableDelete, true});
    accessories.template1Array = AccessoryTemplates(engine);
    accessories.textureArray = AccessoryPictures(assets);

    FolderControl& items =
        AddFolder(scene, container, {Kind::Item, 4, 4, 1, Save::EnableDelete, true});
    std::vector<AnimatorControllerRef> itemControllers;
    for (int i = 0; i < static_cast<int>(roster::kItemTemplates.size()); ++i)
        itemControllers.push_back(ItemAnimatorController(i));
    items.template1Array = ItemTemplates(engine, itemControllers);
    items.referencingTextureFolder = &cats;

    BuildSpawnerFolders(scene, container, BalloonTemplates(engine).template1Array);
    AddFolder(scene, container, {Kind::RemoveTemporary, 0, 0, 0, Save::None, false});
}

/// The hub's canvas: the play field's own screens, the settings panel, and the dialogs.
SceneObject& AddCanvas(Scene& scene, SceneObject& hubObject, ControlSequence& hub,
                       GameAssets& assets) {
    SceneObject& canvasObject = scene.CreateObject("CanvasUI", &hubObject);
    canvasObject.AddComponent<RectTransform>();
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    canvas.SetSortingLayerName("UI");
    hub.canvasUI = &canvasObject;
    SceneObject& safe = AddSafeAreaPanel(scene, canvasObject, "SafeArea");
    FieldScreens::Build(safe, assets, hub);
    SettingsScreen::Build(safe, assets, hub);
    return canvasObject;
}

/// What the build's steps share: the objects one step makes and a later one fills.
struct PlayGroundParts {
    SceneObject* hubObject = nullptr;
    ControlSequence* hub = nullptr;
    SceneObject* folders = nullptr;
    FolderControl* cats = nullptr;
};

}  // namespace

SceneLoader::Steps PlayGroundSteps() {
    auto parts = std::make_shared<PlayGroundParts>();
    return {
        [parts](Scene& scene) {
            // Started at once (--skip-boot), the first frame follows the build: its files
            // decode meanwhile. Built behind the logo, the logo's own warmer gets them ready,
            // and a second decoding of a file it is sending would be held, unused.
            if (scene.engine().activeScene() == &scene) DecodeFirstFrameAhead(scene.engine());
            GameAssets& assets = AssetsOf(scene.engine());
            AddCamera(scene);
            AddBackground(scene);
            scene.CreateObject("GlobalParam").AddComponent<game::GlobalParam>();
            parts->hubObject = &scene.CreateObject("ControlSequence");
            parts->hub = &parts->hubObject->AddComponent<ControlSequence>();
            SceneObject& services = scene.CreateObject("Services");
            AddServices(scene, services, *parts->hub);
            AddData(scene, services, *parts->hub, assets);
        },
        [parts](Scene& scene) {
            parts->folders = &scene.CreateObject("Folders");
            parts->cats = &AddCatFolder(scene, *parts->folders, AssetsOf(scene.engine()));
        },
        [parts](Scene& scene) {
            AddOtherFolders(scene, *parts->folders, AssetsOf(scene.engine()), *parts->cats);
            parts->hub->folderArray.push_back(parts->folders);
            // The touch and drag sounds belong to the play field: they sound while the cats
            // are shown.
            parts->hub->input->checkFolderActive = parts->cats;
        },
        [parts](Scene& scene) {
            ControlSequence& hub = *parts->hub;
            AddCanvas(scene, *parts->hubObject, hub, AssetsOf(scene.engine()));
            CollectionScreen collection = CollectionScreen::Build(scene, hub);
            collection.root->transform().SetParent(&parts->hubObject->transform(), false);
            // Its list is built at the scene's first Setups, out of sight (the flow's start-up
            // state switches the screen off before the first frame is drawn), rather than in
            // the frame the screen first shows, which would draw it empty.
            collection.root->SetActive(true);
            hub.folderArray.push_back(collection.folders);
            hub.keyCount = collection.keyCount;
            hub.TotalCount = collection.totalCount;
            RewardContent::Build(scene, hub);
        },
        [parts](Scene& scene) {
            // Started without the logo, what the first frame does not draw gets ready in the
            // next ones; after the logo, whose warmer sent it all, nothing is left to send.
            AddPlayFieldWarmer(scene, 1);
            // The templates only read their sounds' headers: the sounds decode over the next
            // frames (after the logo they are decoded already).
            LoadSoundsAhead(scene, *parts->hub);
            // Last, so that the flow's start-up state finds every part of the scene in place.
            parts->hubObject->AddComponent<Animator>().SetController(MakeFlowController());
        },
    };
}

}  // namespace wd::content
