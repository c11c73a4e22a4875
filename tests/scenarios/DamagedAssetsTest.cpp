// The game on a copy of its assets with one file damaged: it stops before play with the file
// named and exit code 2, as it does for a damaged table.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

struct DamagedFile {
    const char* file;  // under the assets folder
    /// Bytes kept from the start; the rest is cut away.
    std::uintmax_t keep;
};

TEST(DamagedAssets, AnEmptyFontOrACutPictureStopsTheGameNamingTheFile) {
    // A picture is wanted so that the game draws, and so reads its fonts.
    for (const DamagedFile c :
         {DamagedFile{"fonts/Mplus1-Regular.otf", 0}, DamagedFile{"art/background.png", 5000}}) {
        SCOPED_TRACE(c.file);
        GameRun game;
        const std::filesystem::path assets = game.workDir() / "assets";
        std::filesystem::copy(WD_ASSET_DIR, assets, std::filesystem::copy_options::recursive);
        std::filesystem::resize_file(assets / c.file, c.keep);
        setenv("WD_ASSETS", assets.c_str(), 1);
        const std::string shot = (game.workDir() / "shot.png").string();
        GameResult run = game.RunScript("wait 0.5\nscreenshot " + shot + "\n", {"--skip-boot"});
        unsetenv("WD_ASSETS");
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find((assets / c.file).string() + " is damaged"), std::string::npos)
            << run.err;
        EXPECT_FALSE(std::filesystem::exists(shot));
    }
}

}  // namespace
}  // namespace wd::scenarios
