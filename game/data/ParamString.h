#pragma once
// A creature record: which catalogue row a creature, balloon or item is, which template and
// pattern it is made from, its size and speed, and the save slot that holds it. Its one-line
// text form ("id,size,speed,option,dummy1,dummy2") is what a save slot keeps; the rest comes
// back from the catalogue when the text is read.
#include <memory>
#include <string>
#include <string_view>

#include "game/data/EnumNames.h"
#include "game/data/FolderType.h"

namespace wd {
class Random;
}

namespace wd::game {

class CSVCell;
class CSVData;

class ParamString {
public:
    enum class OptionType { None, Big, Max };
    static constexpr EnumNames<OptionType> kOptionTypeNames{{"None", "Big"}};

    /// Copies of the row's values.
    game::FolderType type = game::FolderType::Neko;
    std::shared_ptr<const CSVCell> csvCell;
    int index = 0;
    int pattern = 0;
    /// The range of sizes and speeds a record can hold; outside it a text is damaged.
    static constexpr float kLeastFactor = 1.0f / 16;
    static constexpr float kMostFactor = 16.0f;

    /// Factor on the template's authored scale.
    float size = 1.0f;
    /// Factor on the animation speed and on a wandering creature's walk.
    float speed = 1.0f;
    /// Big selects the folder's big templates.
    OptionType option = OptionType::None;
    int dummy1 = 0;
    int dummy2 = 0;
    /// saveIndex of a record whose slot was given up (its creature is on its way out).
    static constexpr int kNoSlot = -1;
    /// The save slot holding the record; not in the text form.
    int saveIndex = 0;

    /// Assigns the row and copies its kind, index and pattern; no row changes nothing.
    void CSV2Param(std::shared_ptr<const CSVCell> cell);
    /// The text form; empty for a record without a row.
    std::string Param2String() const;
    /// Fills the record from a text form, the row from `csvData`. An empty text changes
    /// nothing. A text whose id the catalogue lacks, whose numbers do not read, or whose size
    /// or speed lies outside kLeastFactor..kMostFactor is damaged: the record is left as it
    /// was and false is returned.
    bool String2Param(std::string_view data, const CSVData& csvData);
    /// An ordinary creature's size (0.75 one time in five, else 0.5), then its speed (1.2 one
    /// time in five, else 1.0).
    void ChangeSizeRandom(Random& random);
    /// A big creature: size 1, speed 0.5, option Big.
    void ChangeBigSize();

private:
    char delimiter = ',';
};

}  // namespace wd::game
