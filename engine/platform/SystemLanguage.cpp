// The desktop finds the player's language through SDL; the browser build has its own
// (web/WebSystemLanguage.cpp).
#include "engine/platform/SystemLanguage.h"

#include <SDL.h>

#include <cstdlib>

namespace wd {

SystemLanguage SystemLanguage::Detect(const std::string& overrideCode) {
    if (!overrideCode.empty()) return {LanguageOf(overrideCode)};
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string code = locales[0].language ? LanguageOf(locales[0].language) : std::string();
        SDL_free(locales);
        if (!code.empty()) return {code};
    }
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            std::string code = LanguageOf(value);
            if (!code.empty()) return {code};
        }
    }
    return {};
}

}  // namespace wd
