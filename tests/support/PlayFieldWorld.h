#pragma once
// A small real play field for the game's tests: an engine with the services the app registers
// (the SQLite preference store in a temp folder, a debug log that keeps its lines, a recording
// analytics sink, a system language), table files written to that folder, and a scene with the
// hub, the catalogue, the message table, the save store and folders of the given kinds.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/TextAsset.h"
#include "game/control/ControlSequence.h"
#include "game/data/CSVData.h"
#include "game/data/MessageData.h"
#include "game/data/MySaveData.h"
#include "game/field/FolderControl.h"
#include "tests/support/TempFolder.h"

namespace wd::game::test {

using FolderType = FolderControl::FolderType;
using SaveType = FolderControl::SaveType;

using TempFolder = wd::test::TempFolder;

/// A catalogue line of 24 fields: id, disp, kind, rate, index, pattern, required keys.
inline std::string Row(const std::string& id, const std::string& disp, const std::string& kind,
                       int rate = 1, int index = 0, int pattern = 0, int requiredKey = 0) {
    return id + ",1," + disp + "," + kind + ",name," + std::to_string(rate) + "," +
           std::to_string(index) + "," + std::to_string(pattern) + ",0,0,0,hint,d1,d2,d3," +
           std::to_string(requiredKey) + ",0,0,0,Name,Hint,D1,D2,D3";
}

inline const std::string kCatalogueHeader = "id,ver,disp,type\nnote\n";

/// Two headers and a row per line given.
inline std::string Catalogue(const std::vector<std::string>& rows) {
    std::string text = kCatalogueHeader;
    for (const auto& r : rows) text += r + "\n";
    return text;
}

/// The smallest catalogue the save store can start on: a cat, an item, a balloon.
inline std::string SmallCatalogue() {
    return Catalogue({Row("N", "001", "Neko"), Row("?", "", "Neko", 0), Row("I1", "002", "Item"),
                      Row("I2", "003", "Item"), Row("B1", "", "Balloon")});
}

struct FolderSetup {
    FolderType type;
    int max = 0;
    SaveType saveType = SaveType::None;
    int maxX = 0;
    int maxY = 0;
    bool enableReset = false;
    /// Fills the folder's templates and textures.
    std::function<void(FolderControl&)> fill;
};

/// The cat and item folders the save store needs, with 5 and 2 slots.
inline std::vector<FolderSetup> SavingFolders() {
    return {{FolderType::Neko, 5, SaveType::OverWriteOnly, 5, 1, true, {}},
            {FolderType::Item, 2, SaveType::OverWriteOnly, 2, 1, true, {}},
            {FolderType::Balloon, 10, SaveType::None, 0, 0, false, {}},
            {FolderType::RemoveTemporary, 0, SaveType::None, 0, 0, false, {}}};
}

class PlayFieldWorld {
public:
    /// An engine on the save folder `saveDir` (kept by the caller across launches).
    explicit PlayFieldWorld(const std::filesystem::path& saveDir, const std::string& lang = "en")
        : dir_(saveDir) {
        auto log = std::make_unique<DebugLog>();
        log->SetEchoToStderr(false);
        log->SetListener([this](const std::string& line) { lines.push_back(line); });
        DebugLog& logRef = engine.services().Set<DebugLog>(std::move(log));
        engine.services().Set<PreferenceStore>(
            std::make_unique<PreferenceStore>(PreferenceStore::Open(saveDir, logRef)));
        auto sink = std::make_unique<RecordingAnalyticsSink>();
        analytics = sink.get();
        engine.services().Set<AnalyticsSink>(std::unique_ptr<AnalyticsSink>(std::move(sink)));
        engine.services().Set<SystemLanguage>(
            std::make_unique<SystemLanguage>(SystemLanguage{lang}));
    }

    PreferenceStore& prefs() { return *engine.services().Find<PreferenceStore>(); }

    /// Writes `text` to `name` in the save folder and loads it as a shipped text.
    std::shared_ptr<const TextAsset> Table(const std::string& name, const std::string& text) {
        const auto path = dir_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return std::make_shared<const TextAsset>(TextAsset::Load(path));
    }

    /// Builds and starts a scene with the hub, the catalogue `catalogue`, the save store (when
    /// `withSave`) and the folders, then runs `frames` frames (their Setups run in the first).
    ControlSequence& Start(const std::string& catalogue, const std::vector<FolderSetup>& folders,
                           bool withSave = true, int frames = 1,
                           const std::function<void(Scene&, ControlSequence&)>& extra = {}) {
        auto table = Table("catalogue.csv", catalogue);
        engine.scenes().Register("T", [=, this](Scene& scene) {
            SceneObject& hubObject = scene.CreateObject("Hub");
            ControlSequence& hub = hubObject.AddComponent<ControlSequence>();
            hub_ = &hub;
            CSVData& csv = scene.CreateObject("Catalogue").AddComponent<CSVData>();
            csv.fileData = table;
            hub.csvData = &csv;
            if (withSave) {
                MySaveData& save = scene.CreateObject("Save").AddComponent<MySaveData>();
                save.controlSequence = &hub;
                hub.saveData = &save;
            }
            SceneObject& container = scene.CreateObject("Folders");
            for (const FolderSetup& setup : folders) {
                SceneObject& obj = scene.CreateObject(
                    std::string(FolderControl::FolderTypeName(setup.type)), &container);
                FolderControl& f = obj.AddComponent<FolderControl>();
                f.type = setup.type;
                f.max = setup.max;
                f.saveType = setup.saveType;
                f.maxX = setup.maxX;
                f.maxY = setup.maxY;
                f.enableReset = setup.enableReset;
                if (setup.fill) setup.fill(f);
            }
            hub.folderArray.push_back(&container);
            if (extra) extra(scene, hub);
        });
        engine.StartScene("T");
        for (int i = 0; i < frames; ++i) engine.RunFixedFrame();
        return *hub_;
    }

    // The log's lines outlive the engine, whose services may still write to the log.
    std::vector<std::string> lines;
    RecordingAnalyticsSink* analytics = nullptr;
    Engine engine;

private:
    std::filesystem::path dir_;
    ControlSequence* hub_ = nullptr;
};

}  // namespace wd::game::test
