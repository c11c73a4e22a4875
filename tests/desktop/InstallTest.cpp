// `cmake --install` lays out a game that runs from anywhere and that a desktop can list.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/desktop/InstalledGame.h"

namespace wd::desktop {
namespace {

using Install = InstalledGame;

// The fixture installs once for the whole suite, so both tests here look at the same prefix. The
// layout checks use EXPECT, so one run names every file that is absent.
TEST_F(Install, TheGameItsAssetsAndTheDesktopFilesAreInPlaceAndValid) {
    namespace fs = std::filesystem;
    const fs::path share = Prefix() / "share";
    for (const fs::path& file : {Binary(), share / "whiskerdrift" / "art" / "sprites.txt",
                                 share / "whiskerdrift" / "fonts" / "Mplus1-Regular.otf",
                                 share / "whiskerdrift" / "icon.png",
                                 share / "applications" / "org.whiskerdrift.WhiskerDrift.desktop",
                                 share / "metainfo" / "org.whiskerdrift.WhiskerDrift.metainfo.xml"})
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
    for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"})
        EXPECT_TRUE(
            fs::is_regular_file(share / "icons" / "hicolor" / size / "apps" / "whiskerdrift.png"))
            << size;

    // This comes after the layout checks, so they still run on a machine without the validators;
    // the skip leaves the test body here.
    if (!OnPath("desktop-file-validate") || !OnPath("appstreamcli"))
        GTEST_SKIP()
            << "desktop-file-utils and appstream are not installed (.ci/packages.txt has them)";
    // The braces fill argv, env, workDir, outFile and errFile in that order. With the last two
    // empty, RunProcess captures the output in files of its own, which the failure message then
    // prints.
    const ProcessResult desktop =
        RunProcess({{"desktop-file-validate",
                     (share / "applications" / "org.whiskerdrift.WhiskerDrift.desktop").string()},
                    {},
                    {},
                    {},
                    {}});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.out << desktop.err;
    const ProcessResult metainfo =
        RunProcess({{"appstreamcli", "validate", "--no-net",
                     (share / "metainfo" / "org.whiskerdrift.WhiskerDrift.metainfo.xml").string()},
                    {},
                    {},
                    {},
                    {}});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out << metainfo.err;
}

TEST_F(Install, TheInstalledGamePlaysAScriptFromAnotherFolder) {
    const test::TempFolder elsewhere;
    // The unnamed stream is destroyed at the end of this statement, so the script is flushed and
    // closed before the game opens it.
    std::ofstream(elsewhere / "title.script")
        << "wait-for StartButton 3\nscreenshot title.png\nprint-state\n";
    // The script is named relative to the working folder set below, which lies outside the prefix.
    // DesktopEnv removes an inherited WD_ASSETS, so the installed game cannot lean on that
    // setting.
    ProcessSpec spec{{Binary().string(), "--headless", "--skip-boot", "--save-dir",
                      (elsewhere / "save").string(), "--script", "title.script"},
                     DesktopEnv(),
                     elsewhere.Path(),
                     {},
                     {}};
    const ProcessResult run = RunProcess(spec, 60);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("state=Title"), std::string::npos) << run.out;
    // Searching backwards from position 0 can only match at the start, so 0 means the file begins
    // with the PNG signature. A missing file reads as empty and gives npos.
    EXPECT_EQ(ReadFile(elsewhere / "title.png").rfind("\x89PNG", 0), 0u)
        << "the picture lands in the working folder";
}

}  // namespace
}  // namespace wd::desktop
