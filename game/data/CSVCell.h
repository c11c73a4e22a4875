#pragma once
// One row of the creature catalogue: a kind of cat, animal, accessory, item or balloon, with
// its texts, template, pattern, draw weight and unlock price. The per-row progress (met count,
// detail seen, keys spent) lives in the preference store under keys the row names.
#include <string>
#include <string_view>

#include "game/data/EnumNames.h"
#include "game/data/FolderType.h"

namespace wd {
class PreferenceStore;
}

namespace wd::game {

class TableLine;

class CSVCell {
public:
    /// The sorts of progress kept per row; the names start the rows' preference keys.
    enum class KeyType { GetCount, ShowDetail, UnlockKey, Max };
    static constexpr EnumNames<KeyType> kKeyTypeNames{{"GetCount", "ShowDetail", "UnlockKey"}};

    /// The number of columns a row must have; later ones are ignored.
    static constexpr int kColumnCount = 24;
    /// The greatest appearance weight a row may have.
    static constexpr int kMostAppearanceRate = 1000;

    /// Builds a row from one catalogue line. Throws TableError at the bad field for a short
    /// row, a number that does not read, a kind that is no folder kind, or an appearance weight
    /// outside 0..kMostAppearanceRate.
    explicit CSVCell(const TableLine& line);
    /// The same for a bare line of text (file "catalogue", line 1).
    explicit CSVCell(std::string_view line);

    // The columns, in table order.
    std::string id;
    int ver = 0;
    std::string disp;
    game::FolderType type = game::FolderType::Max;
    std::string name;
    int appearance_rate = 0;
    int index = 0;
    int pattern = 0;
    int color_r = 0;
    int color_g = 0;
    int color_b = 0;
    std::string secret1;
    std::string desc1;
    std::string desc2;
    std::string desc3;
    int required_key = 0;
    int appear_time_from_launch = 0;
    int unlock_time_from_download = 0;
    int unlock_balloon = 0;
    std::string name_en;
    std::string secret1_en;
    std::string desc1_en;
    std::string desc2_en;
    std::string desc3_en;

    /// The preference key of that sort of progress: its name followed by the id.
    std::string GetPlayerPrefKey(KeyType keyType) const;
    std::string countKey() const { return GetPlayerPrefKey(KeyType::GetCount); }
    std::string showDetailKey() const { return GetPlayerPrefKey(KeyType::ShowDetail); }
    std::string unlockKeyKey() const { return GetPlayerPrefKey(KeyType::UnlockKey); }

    // Read from the store each time they are asked; an absent key counts as 0.
    /// Keys spent on the kind have reached `required_key`.
    bool isUnlock(const PreferenceStore& prefs) const;
    /// The kind is listed in the collection (it has a display number).
    bool isCollection() const { return !disp.empty(); }
    /// Its detail has never been shown.
    bool isNeverSeenDetail(const PreferenceStore& prefs) const;
    /// A kind that needs keys and has never been met.
    bool isAddNewIcon(const PreferenceStore& prefs) const;
    /// A kind that needs keys and whose detail has never been shown.
    bool isAddNewIconCollection(const PreferenceStore& prefs) const;
};

}  // namespace wd::game
