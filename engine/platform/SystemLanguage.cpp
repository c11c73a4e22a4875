// The desktop finds the player's language through SDL; the browser build has its own
// (web/WebSystemLanguage.cpp).
#include "engine/platform/SystemLanguage.h"

#include <SDL.h>

#include <cstdlib>

namespace wd {

namespace {

/// The language the environment names, read the way the system's own programs read it
/// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG): empty when it names none.
std::string EnvironmentLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            std::string code = SystemLanguage::LanguageOf(value);
            if (!code.empty()) return code;
        }
    }
    return {};
}

}  // namespace

SystemLanguage SystemLanguage::Detect(const std::string& overrideCode) {
    if (!overrideCode.empty()) return {LanguageOf(overrideCode)};
    // The environment first: SDL reads only LANG and LANGUAGE of it, so a player who sets
    // LC_ALL (or LC_MESSAGES) for the game would be answered in LANG's language.
    if (std::string code = EnvironmentLanguage(); !code.empty()) return {code};
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string code = locales[0].language ? LanguageOf(locales[0].language) : std::string();
        SDL_free(locales);
        if (!code.empty()) return {code};
    }
    return {};
}

}  // namespace wd
