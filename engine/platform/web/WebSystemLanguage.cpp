// SystemLanguage in the browser: the language the player set first in the browser.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/SystemLanguage.h"

// clang-format off
// navigator.languages lists the player's choices in order; older browsers give one.
EM_JS(char*, wd_browser_language, (), {
    var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    return wdNewCString(list[0] || "");
});
// clang-format on

namespace wd {

SystemLanguage SystemLanguage::Detect(const std::string& overrideCode) {
    if (!overrideCode.empty()) return {LanguageOf(overrideCode)};
    std::unique_ptr<char, decltype(&std::free)> language(wd_browser_language(), &std::free);
    return {LanguageOf(language ? language.get() : "")};
}

}  // namespace wd
