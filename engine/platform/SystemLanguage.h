#pragma once
// The system language the game sees: the OS locale, or the --lang option.
#include <string>

namespace wd {

struct SystemLanguage {
    /// A lower-case language code such as "ja", "en" or "fr"; empty when unknown.
    std::string code;

    /// Japanese selects the Japanese texts and pictures; every other language the English.
    bool IsJapanese() const { return LanguageOf(code) == "ja"; }

    /// `overrideCode` when given, else the first of the LANGUAGE / LC_ALL / LC_MESSAGES /
    /// LANG environment that names a language ("ja_JP.UTF-8" gives "ja"), else the first of
    /// SDL's preferred locales (the system's own setting where the environment is silent).
    /// In the browser: `overrideCode`, else the browser's first preferred language.
    static SystemLanguage Detect(const std::string& overrideCode);
    /// The language part of a locale name, lower-cased ("en_GB.UTF-8" → "en").
    static std::string LanguageOf(const std::string& locale);
};

}  // namespace wd
