#pragma once
// The kind of a folder, of a catalogue row and of a creature record, with the names that save
// keys, reports and the catalogue write. FolderControl calls it FolderControl::FolderType; it
// stands on its own so that the tables and records name a kind without the component.
#include <optional>
#include <string_view>

#include "game/data/EnumNames.h"

namespace wd::game {

enum class FolderType {
    TemplateDummy,
    Balloon,
    NextBalloon,
    Neko,
    OtherAnimal,
    Accessory,
    Item,
    Collection,
    RemoveTemporary,
    Max
};
inline constexpr EnumNames<FolderType> kFolderTypeNames{{"TemplateDummy", "Balloon", "NextBalloon",
                                                         "Neko", "OtherAnimal", "Accessory", "Item",
                                                         "Collection", "RemoveTemporary"}};

/// The kind's name as save keys and reports write it.
inline std::string_view FolderTypeName(FolderType type) { return kFolderTypeNames.Name(type); }
/// A kind by exact name or by number (the catalogue accepts both).
inline std::optional<FolderType> ParseFolderType(std::string_view text) {
    return kFolderTypeNames.FromNameOrNumber(text);
}

}  // namespace wd::game
