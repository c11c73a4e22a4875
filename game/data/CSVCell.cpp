/*
 * Reads one catalogue line into typed columns by fixed position, and answers questions about the
 * row's progress from the preference store. Parsing throws at the first bad field, so a finished
 * row has passed the checks. The queries cache nothing: they build a key from the row's id and
 * read the store again.
 */
#include "game/data/CSVCell.h"

#include "engine/platform/PreferenceStore.h"
#include "game/data/TableLine.h"

namespace wd::game {

CSVCell::CSVCell(std::string_view line) : CSVCell(TableLine("catalogue", 1, line)) {}

CSVCell::CSVCell(const TableLine& line) {
    // Comes first so that the fixed positions 0 to 23 used below exist.
    line.RequireFields(kColumnCount);
    auto text = [&](int i) { return line.field(i).text; };
    id = text(0);
    ver = line.Integer(1, "ver");
    disp = text(2);
    // An empty kind is allowed and leaves the type at Max; unknown text is an error.
    if (!text(3).empty()) {
        auto kind = ParseFolderType(text(3));
        if (!kind) line.Fail(3, "kind \"" + text(3) + "\" is not a folder kind");
        type = *kind;
    }
    name = text(4);
    appearance_rate = line.Integer(5, "appearance_rate");
    // Each unit of weight is one entry in the unlocked lists: a weight in the millions would
    // eat memory at every start.
    if (appearance_rate < 0 || appearance_rate > kMostAppearanceRate)
        line.Fail(5, "appearance_rate " + std::to_string(appearance_rate) + " is outside 0.." +
                         std::to_string(kMostAppearanceRate));
    index = line.Integer(6, "index");
    pattern = line.Integer(7, "pattern");
    color_r = line.Integer(8, "color_r");
    color_g = line.Integer(9, "color_g");
    color_b = line.Integer(10, "color_b");
    secret1 = text(11);
    desc1 = text(12);
    desc2 = text(13);
    desc3 = text(14);
    required_key = line.Integer(15, "required_key");
    appear_time_from_launch = line.ShortTime(16, "appear_time_from_launch");
    unlock_time_from_download = line.ShortTime(17, "unlock_time_from_download");
    unlock_balloon = line.Integer(18, "unlock_balloon");
    name_en = text(19);
    secret1_en = text(20);
    desc1_en = text(21);
    desc2_en = text(22);
    desc3_en = text(23);
}

std::string CSVCell::GetPlayerPrefKey(KeyType keyType) const {
    // Id "7" gives "GetCount7". Renaming a key type or an id would cut the row off from progress
    // already saved.
    return std::string(kKeyTypeNames.Name(keyType)) + id;
}

bool CSVCell::isUnlock(const PreferenceStore& prefs) const {
    // A price of 0 is met even by an absent key; at a price of 3, two keys spent still leave the
    // kind locked.
    return prefs.GetInt(unlockKeyKey()) >= required_key;
}

bool CSVCell::isNeverSeenDetail(const PreferenceStore& prefs) const {
    return prefs.GetInt(showDetailKey()) == 0;
}

bool CSVCell::isAddNewIcon(const PreferenceStore& prefs) const {
    return required_key > 0 && prefs.GetInt(countKey()) == 0;
}

bool CSVCell::isAddNewIconCollection(const PreferenceStore& prefs) const {
    return required_key > 0 && prefs.GetInt(showDetailKey()) == 0;
}

}  // namespace wd::game
