#pragma once
// A real collection screen for the collection's tests: the play-field world of the data tests
// (hub, catalogue, save store on SQLite in a temp folder) plus the message table, the sound
// and particle services of the content, a recording mixer, the folders the cells use (cats,
// accessories, the collection, the balloon spawner) and the content's collection screen.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/BalloonTemplates.h"
#include "content/CollectionLayers.h"
#include "content/CollectionScreen.h"
#include "content/CreatureTemplates.h"
#include "content/EffectTemplates.h"
#include "content/FlowAnimator.h"
#include "content/FolderTextures.h"
#include "content/GameAssets.h"
#include "content/Scenes.h"
#include "content/SpawnerContent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/InstallAnimation.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/core/Input.h"
#include "engine/physics/InstallPhysics.h"
#include "engine/platform/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InstallInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/collection/CollectionCell.h"
#include "game/collection/CollectionTable.h"
#include "game/field/FolderBalloon.h"
#include "game/field/MyBalloonParam.h"
#include "game/input/MyParticle.h"
#include "game/input/MySound.h"
#include "game/objects/NekoAction.h"
#include "tests/support/PlayFieldWorld.h"

namespace wd::game::test {

/// The message rows the collection reads, with numbers framed so a test can see each part.
inline std::string CollectionMessages() {
    return "id,key,button,ja1,ja2,ja3,en1,en2,en3\n"
           "unlock,UnlockKeyNum,None,カギあと,こ,,Keys needed: ,Last key: ,\n"
           "use,UseKeyButton,None,カギをつかう,,,Use a key,,\n"
           "title,CollectionTitle,None,ずかん,,,Collection,,\n"
           "met,CollectionMet,None,出会った,,,Met,,\n";
}

/// A catalogue row with its own texts: name, hint and three description lines per language.
struct Kind {
    std::string id;
    std::string disp;
    std::string type = "Neko";
    int requiredKey = 0;
    /// The second description line and the hint; each language adds its suffix, an empty
    /// text stays empty in both.
    std::string desc2 = "d2";
    std::string secret = "hint";

    std::string Line() const {
        const auto in = [](const std::string& text, const char* lang) {
            return text.empty() ? text : text + lang;
        };
        return id + ",1," + disp + "," + type + ",名" + id + ",1,0,0,0,0,0," + in(secret, "_ja") +
               ",d1_ja," + in(desc2, "_ja") + ",d3_ja," + std::to_string(requiredKey) +
               ",0,0,0,Name " + id + "," + in(secret, "_en") + ",d1_en," + in(desc2, "_en") +
               ",d3_en";
    }
};

class CollectionWorld {
public:
    using FolderType = FolderControl::FolderType;

    explicit CollectionWorld(const std::string& lang = "en") : world(dir.Path(), lang) {
        Engine& e = world.engine;
        content::RegisterScenes(e);  // the game's sorting layers
        InstallPhysics(e);
        InstallAnimation(e);
        InstallInput(e, true);
        e.services().Set(std::make_unique<Screen>()).Resize(1080, 1920);
        e.services().Set(content::GameAssets::Load(WD_ASSET_DIR));
        mixer = &static_cast<RecordingMixer&>(e.services().Set<Mixer>(
            std::make_unique<RecordingMixer>([&e] { return e.time().time(); })));
        e.services().Set(
            std::make_unique<AudioLibrary>(*mixer, std::string(WD_ASSET_DIR) + "/sounds"));
    }

    /// Starts the scene on the catalogue of `kinds` (plus the rows the save store needs) and
    /// runs one frame; the collection screen is built but not shown yet.
    ControlSequence& Start(const std::vector<Kind>& kinds) {
        std::vector<std::string> rows;
        for (const Kind& k : kinds) rows.push_back(k.Line());
        rows.push_back(Row("?", "", "Neko", 0));
        rows.push_back(Row("I1", "", "Item"));
        rows.push_back(Row("B1", "", "Balloon"));
        auto messages = world.Table("messages.csv", CollectionMessages());
        std::vector<FolderSetup> folders = SavingFolders();
        folders.erase(folders.begin() + 2);  // the spawner below is the balloon folder
        folders.push_back({FolderType::Accessory, 0, SaveType::None, 0, 0, false, {}});
        for (FolderSetup& f : folders)
            if (f.type == FolderType::Neko || f.type == FolderType::Accessory)
                f.fill = [this](FolderControl& folder) { folder.template1Array = {Creature()}; };
        hub = &world.Start(
            Catalogue(rows), folders, true, 1, [&, messages](Scene& scene, ControlSequence& h) {
                auto& spawnerObj = scene.CreateObject("Balloon", h.folderArray.front().Get());
                spawnerObj.SetActive(false);  // holds the queue only: no timer, no balloons
                spawner = &spawnerObj.AddComponent<FolderBalloon>();
                spawner->type = FolderType::Balloon;
                AddServices(scene, h, messages);
            });
        return *hub;
    }

    /// Starts the scene on the shipped catalogue and message table, with the content's creature
    /// templates and the real balloon spawner (its timer running), and runs one frame.
    ControlSequence& StartShipped() {
        const std::string tables = std::string(WD_ASSET_DIR) + "/tables/";
        auto catalogue =
            std::make_shared<const TextAsset>(TextAsset::Load(tables + "catalogue.csv"));
        auto messages = std::make_shared<const TextAsset>(TextAsset::Load(tables + "messages.csv"));
        world.engine.scenes().Register("Shipped", [this, catalogue, messages](Scene& scene) {
            Engine& e = scene.engine();
            auto& h = scene.CreateObject("ControlSequence").AddComponent<ControlSequence>();
            hub = &h;
            auto& csv = scene.CreateObject("CSVData").AddComponent<CSVData>();
            csv.fileData = catalogue;
            h.csvData = &csv;
            auto& save = scene.CreateObject("MySaveData").AddComponent<MySaveData>();
            save.controlSequence = &h;
            h.saveData = &save;
            SceneObject& container = scene.CreateObject("Folders");
            const auto folder = [&](FolderType type, int max, std::vector<TemplateRef> templates,
                                    std::vector<std::shared_ptr<Texture>> patterns) {
                auto& f =
                    scene.CreateObject(std::string(FolderControl::FolderTypeName(type)), &container)
                        .AddComponent<FolderControl>();
                f.type = type;
                f.max = max;
                f.saveType = max > 0 ? SaveType::OverWriteOnly : SaveType::None;
                f.template1Array = std::move(templates);
                f.textureArray = std::move(patterns);
                return &f;
            };
            content::GameAssets& assets = content::AssetsOf(e);
            FolderControl* cats = folder(FolderType::Neko, 5, content::NekoTemplates(e),
                                         content::NekoPatterns(assets));
            cats->template2Array = content::BigNekoTemplates(e);
            folder(FolderType::OtherAnimal, 3, content::OtherAnimalTemplates(e),
                   content::OtherAnimalPatterns(assets));
            folder(FolderType::Accessory, 3, content::AccessoryTemplates(e),
                   content::AccessoryPictures(assets));
            folder(FolderType::Item, 2, content::ItemTemplates(e), {})->referencingTextureFolder =
                cats;
            folder(FolderType::RemoveTemporary, 0, {}, {});
            spawner = &content::BuildSpawnerFolders(scene, container,
                                                    content::BalloonTemplates(e).template1Array)
                           .balloon;
            h.balloonParam = &content::BuildBalloonParam(scene);
            h.folderArray.push_back(&container);
            AddServices(scene, h, messages);
        });
        world.engine.StartScene("Shipped");
        Frame();
        return *hub;
    }

    /// Shows the collection screen (its list is built at its first showing) and runs a frame.
    void Open() {
        screen.root->SetActive(true);
        Frame();
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.engine.RunFixedFrame();
    }
    /// Taps the button of that object name through the touch path, as `press NAME` does:
    /// scrolled into view, then pressed and released at its centre. False when it cannot be.
    bool Press(const std::string& name) {
        Vec2 point;
        std::string whyNot;
        if (!UiAutomation::PrepareTap(world.engine, name, point, whyNot)) return false;
        Input& input = *world.engine.services().Find<Input>();
        input.QueueTouch(0, Touch::Phase::Began, point);
        Frame();
        input.QueueTouch(0, Touch::Phase::Ended, point);
        Frame();
        return true;
    }

    /// Runs the frames of the open panel's first moment, in which its buttons take no tap.
    void LetThePanelSettle() {
        if (CollectionCell* panel = table().dispPanel())
            Frame(static_cast<int>(std::ceil(panel->tapDelay * 60)) + 1);
    }

    /// Runs the frames after a panel closed in which the list's cells take no tap.
    void LetTheListSettle() { Frame(static_cast<int>(std::ceil(table().cellTapDelay * 60)) + 1); }

    PreferenceStore& prefs() { return world.prefs(); }
    CollectionTable& table() { return *screen.table; }
    /// The list cell of a kind, or null.
    CollectionCell* Cell(const std::string& id) {
        SceneObject* obj = scene().Find("Cell" + id);
        return obj ? obj->GetComponent<CollectionCell>() : nullptr;
    }
    Scene& scene() { return *world.engine.activeScene(); }
    Animator& flow() { return *hub->object().GetComponent<Animator>(); }
    /// The clips the mixer was asked to play, in order.
    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (const auto& entry : mixer->entries())
            if (entry.kind == RecordingMixer::Entry::Kind::Play) clips.push_back(entry.clip);
        return clips;
    }
    /// Whether the object shows: its (first) sprite renderer is on.
    static bool Shows(const SceneObject* obj) {
        const SpriteRenderer* sprite =
            obj ? obj->GetComponentInChildren<SpriteRenderer>(true) : nullptr;
        return sprite && sprite->enabled();
    }

    /// The game's own flow graph instead of bare triggers; set before Start. The collection
    /// screen then shows and hides with the flow's states.
    bool realFlow = false;
    TempFolder dir;
    PlayFieldWorld world;
    RecordingMixer* mixer = nullptr;
    ControlSequence* hub = nullptr;
    FolderBalloon* spawner = nullptr;
    content::CollectionScreen screen;

private:
    /// The message table, sounds, particles, the flow's triggers and the collection screen.
    void AddServices(Scene& scene, ControlSequence& h, std::shared_ptr<const TextAsset> messages) {
        auto& table = scene.CreateObject("Messages").AddComponent<MessageData>();
        table.fileData = std::move(messages);
        h.messageData = &table;
        h.sound = &content::BuildSoundService(scene);
        auto& particle = scene.CreateObject("Particles").AddComponent<MyParticle>();
        particle.controlSequence = &h;
        particle.objArray = content::MakeEffectTemplates(scene.engine());
        h.particle = &particle;
        screen = content::CollectionScreen::Build(scene, h);
        // Under the hub, as in the game, where the flow's clips switch it.
        if (realFlow) screen.root->transform().SetParent(&h.transform(), false);
        h.folderArray.push_back(screen.folders);
        h.keyCount = screen.keyCount.Get();
        h.TotalCount = screen.totalCount.Get();
        h.object().AddComponent<Animator>(realFlow ? content::MakeFlowController() : FlowGraph());
    }

    /// The flow's screen triggers, with nothing that consumes them, so a test sees them set.
    static AnimatorControllerRef FlowGraph() {
        auto graph = std::make_shared<AnimatorController>("Flow");
        graph->AddTrigger("Detail").AddTrigger("Collection").AddTrigger("Game");
        graph->AddState("Collection");
        return graph;
    }
    /// A standing cat that can jump, drawn with the game's cat sprite.
    TemplateRef Creature() {
        const Sprite* sprite = &content::AssetsOf(world.engine).SpriteNamed("neko_stand_down_0");
        return MakeTemplate("Neko", [sprite](SceneObject& root) {
            root.AddComponent<SpriteRenderer>().SetSprite(sprite);
            auto graph = std::make_shared<AnimatorController>("Neko");
            graph->AddTrigger("Jump").AddBool("InBalloon").AddInteger("MoveDir");
            graph->AddState("Stand");
            root.AddComponent<Animator>(graph);
            root.AddComponent<NekoAction>();
        });
    }
};

}  // namespace wd::game::test
