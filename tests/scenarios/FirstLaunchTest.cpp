// The first launch on an empty save folder, and a second launch that changes nothing.
#include <gtest/gtest.h>

#include <regex>

#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

// Both launches use the same GameRun and so the same save folder: the second finds what the first
// stored, and the values are compared across the two.
TEST(FirstLaunch, StoresTheDefaultsOnceAndReportsTheLaunch) {
    GameRun game;
    GameResult first = game.Run({"--skip-boot", "--frames", "120", "--seed", "3", "--print-prefs"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.prefs["DataVersion"], "1");
    // regex_match must cover the whole value, so this takes only digits, at least 18 of them.
    EXPECT_TRUE(std::regex_match(first.prefs["FirstLaunchDate"], std::regex("[0-9]{18,}")));
    EXPECT_EQ(first.prefs["CurrentNumberNeko"], "3");
    // A value such as neko_orange_tabby,0.5,1.2,0 matches, while a second field of 1 does not.
    std::regex defaultCat("neko_orange_tabby,(0\\.5|0\\.75),(1|1\\.2),.*");
    for (const char* slot : {"ParamNeko0", "ParamNeko1", "ParamNeko2"})
        EXPECT_TRUE(std::regex_match(first.prefs[slot], defaultCat))
            << slot << "=" << first.prefs[slot];
    // The three default cats fill slots 0 to 2. Unlike operator[], count does not insert the key
    // it looks for.
    EXPECT_EQ(first.prefs.count("ParamNeko3"), 0u);
    EXPECT_TRUE(std::regex_match(first.prefs["ParamItem0"], std::regex("[^,]+,1,1,.*")))
        << first.prefs["ParamItem0"];

    auto launches = game.AnalyticsLines();
    ASSERT_EQ(launches.size(), 1u);
    // GetCount has no closing quote here, so any key starting with it matches.
    for (const char* key : {"\"LaunchData\"", "\"DataVersion\":1", "\"ItemKeyNumber\":0",
                            "\"MovieSuccessCount\":0", "\"MovieFailedCount\":0", "\"GetCount"})
        EXPECT_NE(launches[0].find(key), std::string::npos) << key << " in " << launches[0];
    bool startLine = false;
    for (const std::string& line : game.LogLines())
        startLine = startLine || line.find("PastDate:0001/01/01 00:00:00(0)") != std::string::npos;
    EXPECT_TRUE(startLine);

    GameResult second = game.Run({"--skip-boot", "--frames", "60", "--print-prefs"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // A key missing from the second dump reads as empty and fails against the first launch's
    // value.
    for (const char* key : {"DataVersion", "FirstLaunchDate", "CurrentNumberNeko", "ParamNeko0",
                            "ParamNeko1", "ParamNeko2", "ParamItem0"})
        EXPECT_EQ(second.prefs[key], first.prefs[key]) << key;
    // One line per launch: the second is added to the first, not written over it.
    EXPECT_EQ(game.AnalyticsLines().size(), 2u);
}

}  // namespace
}  // namespace wd::scenarios
