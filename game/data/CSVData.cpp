#include "game/data/CSVData.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TextAsset.h"
#include "game/data/GameServices.h"
#include "game/data/TableError.h"
#include "game/data/TableLine.h"

namespace wd::game {

void CSVData::Setup() {
    if (!fileData) throw TableError("catalogue", 1, 1, "the catalogue has no table file");
    ReadTable(fileData->Path().filename().string(), fileData->Text());
    UpdateUnlockArray();
}

void CSVData::ReadTable(const std::string& file, const std::string& text) {
    dataForDic.clear();
    dataForFolder.clear();
    const std::vector<TableLine> lines = TableLine::SplitTable(file, text);
    for (size_t i = 2; i < lines.size(); ++i) {
        auto row = std::make_shared<const CSVCell>(lines[i]);
        // A second row with an id would replace the first in the dictionary but stay listed
        // under its own kind, so a kind's list could hand out a row of another kind.
        if (dataForDic.Contains(row->id)) lines[i].Fail(0, "id \"" + row->id + "\" is used twice");
        dataForDic[row->id] = row;
        dataForFolder[row->type].push_back(row->id);
    }
    const auto* noData = dataForDic.Find(noDataKey);
    noDataCell = noData ? *noData : nullptr;
}

void CSVData::UpdateUnlockArray() {
    const PreferenceStore& prefs = GameServices::Prefs(engine());
    dataForUnlock.clear();
    for (const auto& [kind, ids] : dataForFolder) {
        std::vector<std::string>& unlocked = dataForUnlock[kind];
        for (const std::string& id : ids) {
            const CSVCell& row = **dataForDic.Find(id);
            if (!row.isUnlock(prefs)) continue;
            for (int n = 0; n < row.appearance_rate; ++n) unlocked.push_back(id);
        }
    }
}

std::shared_ptr<const CSVCell> CSVData::GetRandomUnlockedData(FolderType folderType) {
    const std::vector<std::string>* ids = dataForUnlock.Find(folderType);
    if (!ids || ids->empty()) return nullptr;
    const int at = engine().random().Range(0, static_cast<int>(ids->size()));
    return *dataForDic.Find((*ids)[static_cast<size_t>(at)]);
}

std::string CSVData::GetTotalUnlockString() const {
    const PreferenceStore& prefs = GameServices::Prefs(engine());
    int total = 0;
    int met = 0;
    for (const auto& [kind, ids] : dataForFolder) {
        for (const std::string& id : ids) {
            const CSVCell& row = **dataForDic.Find(id);
            if (!row.isCollection()) continue;
            ++total;
            // A kind free from the start is the player's only once a balloon has brought it
            // (or the save started with it); one bought with keys is theirs once unlocked.
            const bool unlockedWithKeys = row.required_key > 0 && row.isUnlock(prefs);
            if (prefs.GetInt(row.countKey()) > 0 || unlockedWithKeys || isStartingKind(row)) ++met;
        }
    }
    return std::to_string(met) + "/" + std::to_string(total);
}

bool CSVData::isStartingKind(const CSVCell& row) const {
    const std::shared_ptr<const CSVCell> cat = defaultNeko(), item = defaultItem();
    return (cat && cat.get() == &row) || (item && item.get() == &row);
}

std::shared_ptr<const CSVCell> CSVData::FirstOf(FolderType kind) const {
    const std::vector<std::string>* ids = dataForFolder.Find(kind);
    if (!ids || ids->empty()) return nullptr;
    return *dataForDic.Find(ids->front());
}

}  // namespace wd::game
