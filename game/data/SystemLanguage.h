#pragma once
// The system language the game sees: from the OS locale, or `--lang`. The app registers one
// with the engine's services; the texts choose Japanese or English by it.
#include <string>

namespace wd::game {

struct SystemLanguage {
    /// A language code such as "ja", "en", "fr" or "ja_JP"; empty names no particular language.
    std::string code;

    /// Japanese selects the Japanese texts and pictures; every other language, and none, the English.
    bool IsJapanese() const {
        return code == "ja" || code.rfind("ja_", 0) == 0 || code.rfind("ja-", 0) == 0 || code.rfind("ja.", 0) == 0;
    }
};

}  // namespace wd::game
