#include "engine/platform/SystemLanguage.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

namespace wd {

std::string SystemLanguage::LanguageOf(const std::string& locale) {
    std::string code;
    for (char ch : locale) {
        if (!std::isalpha(static_cast<unsigned char>(ch))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return code == "c" || code == "posix" ? std::string() : code;
}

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
