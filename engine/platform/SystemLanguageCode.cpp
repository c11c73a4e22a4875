// The part of SystemLanguage every platform shares; detection is the platform's own.
#include <cctype>

#include "engine/platform/SystemLanguage.h"

namespace wd {

std::string SystemLanguage::LanguageOf(const std::string& locale) {
    std::string code;
    for (char ch : locale) {
        if (!std::isalpha(static_cast<unsigned char>(ch))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return code == "c" || code == "posix" ? std::string() : code;
}

}  // namespace wd
