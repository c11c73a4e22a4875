/*
 * Fills the message map from the table file's text at set-up; before that, lookups by key return
 * nullptr.
 */
#include "game/data/MessageData.h"

#include "engine/platform/TextAsset.h"
#include "game/data/GameServices.h"
#include "game/data/TableError.h"
#include "game/data/TableLine.h"

namespace wd::game {

void MessageData::Setup() {
    if (!fileData) throw TableError("messages", 1, 1, "the message table has no table file");
    ReadTable(fileData->Path().filename().string(), fileData->Text());
}

void MessageData::ReadTable(const std::string& file, const std::string& text) {
    // A throw further down leaves the table empty or partly filled.
    dataForDic.clear();
    defaultNeko.reset();
    const std::vector<TableLine> lines = TableLine::SplitTable(file, text);
    for (size_t i = 1; i < lines.size(); ++i) {
        MessageCell cell(lines[i]);
        dataForDic.insert_or_assign(cell.key, cell);
        // Stays a copy of the first row even if a later duplicate key replaces that row in the
        // map.
        if (!defaultNeko) defaultNeko = cell;
    }
}

const SystemLanguage& MessageData::currentLang() const { return GameServices::Language(engine()); }

const MessageCell* MessageData::Find(MessageCell::KeyType key) const {
    auto it = dataForDic.find(key);
    // The pointer leads into the map, so the next ReadTable invalidates it.
    return it == dataForDic.end() ? nullptr : &it->second;
}

}  // namespace wd::game
