#pragma once
// The game as `cmake --install` lays it out, in a temporary prefix of its own, for the tests
// that start the installed binary the way a desktop would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tests/desktop/Process.h"
#include "tests/support/TempFolder.h"

namespace wd::desktop {

class InstalledGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix_ = std::make_unique<test::TempFolder>();
        install_ =
            RunProcess({{"cmake", "--install", WD_BUILD_DIR, "--prefix", prefix_->Path().string()},
                        {},
                        {},
                        {},
                        {}});
    }
    static void TearDownTestSuite() { prefix_.reset(); }

    void SetUp() override { ASSERT_EQ(install_.exitCode, 0) << install_.out << install_.err; }

    static std::filesystem::path Prefix() { return prefix_->Path(); }
    static std::filesystem::path Binary() { return Prefix() / "bin" / "whiskerdrift"; }
    /// The environment of a desktop session: no hint of the build tree, no forced drivers.
    static std::map<std::string, std::optional<std::string>> DesktopEnv() {
        return {{"WD_ASSETS", std::nullopt},
                {"SDL_VIDEODRIVER", std::nullopt},
                {"SDL_AUDIODRIVER", "dummy"}};
    }

private:
    static inline std::unique_ptr<test::TempFolder> prefix_;
    static inline ProcessResult install_;
};

}  // namespace wd::desktop
