#pragma once
// One row of the message table: which message it is, which dialog shows it, and up to three
// lines of it in Japanese and in English.
#include <string>
#include <string_view>

#include "game/data/EnumNames.h"

namespace wd::game {

class TableLine;

class MessageCell {
public:
    /// Which message a row is.
    enum class KeyType {
        MovieYesNo,
        MovieCancel,
        MovieError,
        MovieNotReady,
        ResetWhite,
        TitleButton1,
        TitleButton2,
        UnlockKeyNum,
        UseKeyButton,
        DialogYes,
        DialogNo,
        DialogOK,
        DialogHowToStart,
        CollectionTitle,
        HowToStart,
        HowToBalloon,
        HowToCollection,
        SaveFailed,
        SettingsTitle,
        SettingsMusic,
        SettingsEffects,
        SettingsOn,
        SettingsOff,
        SettingsCredits,
        SettingsReset,
        CollectionMet,
        Max
    };
    static constexpr EnumNames<KeyType> kKeyTypeNames{
        {"MovieYesNo",       "MovieCancel",     "MovieError",    "MovieNotReady",
         "ResetWhite",       "TitleButton1",    "TitleButton2",  "UnlockKeyNum",
         "UseKeyButton",     "DialogYes",       "DialogNo",      "DialogOK",
         "DialogHowToStart", "CollectionTitle", "HowToStart",    "HowToBalloon",
         "HowToCollection",  "SaveFailed",      "SettingsTitle", "SettingsMusic",
         "SettingsEffects",  "SettingsOn",      "SettingsOff",   "SettingsCredits",
         "SettingsReset",    "CollectionMet"}};

    /// Which dialog template shows the message: template `button` - 1.
    enum class ButtonType { None, Ok, YesNo, HowTo, Max };
    static constexpr EnumNames<ButtonType> kButtonTypeNames{{"None", "Ok", "YesNo", "HowTo"}};

    /// The number of columns a row must have; later ones are ignored.
    static constexpr int kColumnCount = 9;

    /// Builds a row from one table line. Throws TableError at the bad field for a short row or a
    /// key or button name that is not a value of its enumeration (an empty one reads as Max).
    explicit MessageCell(const TableLine& line);

    std::string id;
    KeyType key = KeyType::Max;
    ButtonType button = ButtonType::Max;
    std::string ja1, ja2, ja3;
    std::string en1, en2, en3;

    /// Line 1 in the chosen language.
    const std::string& FirstLine(bool japanese) const { return japanese ? ja1 : en1; }
};

}  // namespace wd::game
