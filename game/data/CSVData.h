#pragma once
// The creature catalogue: the shipped table read once when the play field starts. It keeps
// every row by id, the ids of each kind in file order, and the weighted lists of unlocked
// kinds that balloons draw from.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/control/GameOrder.h"
#include "game/data/CSVCell.h"
#include "game/data/FolderType.h"
#include "game/data/OrderedMap.h"

namespace wd {
class TextAsset;
}

namespace wd::game {

class CSVData : public Component {
public:
    using FolderType = game::FolderType;

    /// The table file; set in the scene.
    std::shared_ptr<const TextAsset> fileData;

    /// The row with id "?" (the kind not met yet); null when the table lacks it.
    std::shared_ptr<const CSVCell> noDataCell;
    /// Every row by id, in the order the ids first appear.
    OrderedMap<std::string, std::shared_ptr<const CSVCell>> dataForDic;
    /// The ids of each kind in file order; kinds in the order they first appear.
    OrderedMap<FolderType, std::vector<std::string>> dataForFolder;
    /// For each kind, every unlocked id repeated `appearance_rate` times, in file order.
    OrderedMap<FolderType, std::vector<std::string>> dataForUnlock;

    /// Its place in the game's order (game/control/GameOrder.h).
    static constexpr int kExecutionOrder = order::Of(order::Step::Catalogue);
    int ExecutionOrder() const override { return kExecutionOrder; }

    /// Reads the table; a malformed table throws TableError (a start-up error).
    void Setup() override;

    /// Reads a table text: two header lines, then one row per line. Throws TableError, also for
    /// an id used by two rows.
    void ReadTable(const std::string& file, const std::string& text);

    /// The first cat row, and the first item row; null when the table has none.
    std::shared_ptr<const CSVCell> defaultNeko() const { return FirstOf(FolderType::Neko); }
    std::shared_ptr<const CSVCell> defaultItem() const { return FirstOf(FolderType::Item); }
    /// A kind every save starts with (the default cats and item): met before any balloon.
    bool isStartingKind(const CSVCell& row) const;

    /// Rebuilds the weighted unlock lists from the progress in the store.
    void UpdateUnlockArray();
    /// A random unlocked row of the kind, by weight; null when there is none.
    std::shared_ptr<const CSVCell> GetRandomUnlockedData(FolderType folderType);
    /// "met/total" over the rows listed in the collection: met is a kind burst from a balloon
    /// at least once (its stored count), unlocked with keys, or one the save started with.
    std::string GetTotalUnlockString() const;

private:
    std::shared_ptr<const CSVCell> FirstOf(FolderType kind) const;
    std::string noDataKey = "?";
};

}  // namespace wd::game
