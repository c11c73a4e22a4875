/*
 * Checks where the save folder is placed and how it is made. Resolve turns the option and the
 * environment into a path, and the constructor then creates that path or throws an Error. The
 * fixture changes real process variables, so these tests must not run beside threads that read the
 * environment.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>

#include "engine/platform/SaveFolder.h"
#include "tests/support/TempFolder.h"

namespace wd {
namespace {

// Sets or clears environment variables for one test and puts them back afterwards.
class Environment : public ::testing::Test {
protected:
    ~Environment() override {
        for (const auto& [name, value] : saved_) {
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        }
    }
    void Set(const std::string& name, const char* value) {
        // The old value is copied into saved_ before setenv runs, because the pointer from getenv
        // may no longer be valid once the variable changes.
        const char* old = std::getenv(name.c_str());
        // An unset variable is kept as nullopt, apart from one set to an empty text.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? ::setenv(name.c_str(), value, 1) : ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(Environment, ResolvesOptionThenXdgThenHome) {
    struct Case {
        const char* option;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An option wins and is taken as given, even a relative one. XDG_DATA_HOME counts only when it
    // holds an absolute path; empty, unset or relative, it gives way to .local/share under HOME.
    // The whiskerdrift folder is added to the environment's paths but not to the option's.
    const Case cases[] = {
        {"/tmp/given", "/xdg", "/home/mike", "/tmp/given"},
        {"relative/dir", "/xdg", "/home/mike", "relative/dir"},
        {"", "/xdg", "/home/mike", "/xdg/whiskerdrift"},
        {"", "", "/home/mike", "/home/mike/.local/share/whiskerdrift"},
        {"", nullptr, "/home/mike", "/home/mike/.local/share/whiskerdrift"},
        {"", "not/absolute", "/home/mike", "/home/mike/.local/share/whiskerdrift"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Set("XDG_DATA_HOME", c.xdg);
        Set("HOME", c.home);
        EXPECT_EQ(SaveFolder::Resolve(c.option), std::filesystem::path(c.expected));
    }
}

TEST_F(Environment, NoHomeAndNoOptionIsAStartUpError) {
    Set("XDG_DATA_HOME", nullptr);
    Set("HOME", nullptr);
    EXPECT_THROW(SaveFolder::Resolve(""), SaveFolder::Error);
    // The option needs nothing from the environment, so a missing HOME matters only without it.
    EXPECT_EQ(SaveFolder::Resolve("/tmp/given"), std::filesystem::path("/tmp/given"));
}

TEST(SaveFolder, CreatesMissingFolders) {
    const test::TempFolder temp;
    const SaveFolder folder(temp / "a" / "b" / "whiskerdrift");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
    EXPECT_EQ(folder.File("prefs.sqlite3"), temp / "a" / "b" / "whiskerdrift" / "prefs.sqlite3");
    // A folder that already exists is accepted, as on every launch after the first.
    const SaveFolder again(folder.Path());
    EXPECT_EQ(again.Path(), folder.Path());
}

TEST(SaveFolder, AFileInTheWayIsAnErrorNamingThePath) {
    const test::TempFolder temp;
    std::ofstream(temp / "taken") << "x";
    // The file stands in the way twice: once as the folder itself, once as the parent of a folder
    // still to be made.
    for (const auto& path : {temp / "taken", temp / "taken" / "below"}) {
        SCOPED_TRACE(path);
        try {
            const SaveFolder folder(path);
            // This records a failure without throwing, so the catch below doesn't see it and the
            // second path is still tried.
            ADD_FAILURE() << "no error for " << path;
        } catch (const SaveFolder::Error& error) {
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace wd
