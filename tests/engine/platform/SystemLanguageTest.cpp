// The language a desktop player gets from the locale environment, read as the system's own
// programs read it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "engine/platform/SystemLanguage.h"

namespace wd {
namespace {

// A case may set only the variables listed here: another name would be neither cleared beforehand
// nor put back.
constexpr const char* kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

/// Sets exactly the given locale variables for one case, and puts the test's own back after.
class LocaleEnvironment {
public:
    explicit LocaleEnvironment(const std::map<std::string, std::string>& values) {
        // All four are cleared before the case's own are set, so the locale of the machine running
        // the tests can't decide a result.
        for (const char* name : kLocaleVariables) {
            if (const char* was = std::getenv(name)) saved_[name] = was;
            unsetenv(name);
        }
        for (const auto& [name, value] : values) setenv(name.c_str(), value.c_str(), 1);
    }
    ~LocaleEnvironment() {
        // Clearing comes first because saved_ holds only variables that were set before. One that
        // the case added would otherwise stay behind.
        for (const char* name : kLocaleVariables) unsetenv(name);
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }
    // A copy would put the variables back a second time, at the end of its own life.
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    std::map<std::string, std::string> saved_;
};

struct LocaleCase {
    std::map<std::string, std::string> environment;
    const char* language;
};

TEST(SystemLanguage, TheLocaleEnvironmentIsReadInTheSystemsOwnOrder) {
    // LC_ALL outranks LANG in both directions, and LC_MESSAGES outranks LANG. LANGUAGE is a list
    // whose first entry wins, so "ja:en" gives ja, and it counts here even when LANG is C. The
    // code is the part before the country: ja_JP.UTF-8 gives ja.
    const LocaleCase cases[] = {
        {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ja:en"}}, "ja"},
        {{{"LANG", "C"}, {"LANGUAGE", "fr"}}, "fr"},
    };
    for (const LocaleCase& c : cases) {
        // Built anew in each round, so one case's variables are gone before the next case sets its
        // own.
        const LocaleEnvironment environment(c.environment);
        std::string shown;
        for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
        EXPECT_EQ(SystemLanguage::Detect("").code, c.language) << shown;
    }
}

TEST(SystemLanguage, TheCommandLineOutranksTheEnvironment) {
    const LocaleEnvironment environment(
        std::map<std::string, std::string>{{"LC_ALL", "ja_JP.UTF-8"}});
    EXPECT_EQ(SystemLanguage::Detect("en").code, "en");
}

}  // namespace
}  // namespace wd
