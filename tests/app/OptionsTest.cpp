// The command line: every option read, and a clear refusal of bad ones.
#include <gtest/gtest.h>

#include <vector>

#include "app/Options.h"

namespace wd::app {
namespace {

// Runs ParseOptions on a command line built like main's, with the program's name in front. The
// arguments are taken by value because argv needs writable characters, and this copy keeps them
// alive during the call.
std::optional<Options> Parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "whiskerdrift");
    std::vector<char*> argv;
    // Pointers are taken after the insert above, which may move the strings. No null pointer
    // closes the array, so the count passed along is what marks its end.
    for (std::string& a : args) argv.push_back(a.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(OptionsTest, EveryOptionIsRead) {
    std::string error;
    auto o = Parse({"--save-dir", "/tmp/s", "--headless", "--frames", "120", "--script", "a.txt",
                    "--seed", "7", "--lang", "ja", "--screen", "1080x1920", "--safe-area",
                    "0,0,1080,1800", "--skip-boot", "--mouse", "--print-prefs"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->saveDir, "/tmp/s");
    EXPECT_TRUE(o->headless && o->skipBoot && o->mouse && o->printPrefs);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->scriptPath, "a.txt");
    EXPECT_TRUE(o->seedGiven);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->lang, "ja");
    EXPECT_EQ(o->screenWidth, 1080);
    EXPECT_EQ(o->screenHeight, 1920);
    EXPECT_TRUE(o->safeAreaGiven);
    // The last of the four numbers is the height. The area fits the 1080x1920 screen given with
    // it; one reaching outside is refused, as a case further down shows.
    EXPECT_EQ(o->safeH, 1800);
}

TEST(OptionsTest, ValuesMayFollowAnEqualsSign) {
    std::string error;
    auto o = Parse(
        {"--frames=30", "--screen=720x1280", "--seed", "18446744073709551615", "--version"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->screenWidth, 720);
    // The largest value 64 unsigned bits hold, 2^64 - 1. One more is refused in the next test.
    EXPECT_EQ(o->seed, 18446744073709551615ull);
    EXPECT_TRUE(o->version);
}

TEST(OptionsTest, BadOptionsAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        // The whole message, compared exactly. A missing value and an empty one differ: "--frames"
        // needs a value, while "--frames=" has a bad one. The wide numbers sit where wrapping
        // would hide them: 4294967836 is 2^32 + 540, so in 32 bits it would pass for a width of
        // 540, and 2147483647 plus a width of 1 overflows a signed 32-bit int.
        const char* error;
    } cases[] = {
        {{"--fast"}, "unknown option --fast"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "-1"}, "bad value for --frames: -1"},
        {{"--seed", "x"}, "bad value for --seed: x"},
        {{"--screen", "1080"}, "bad value for --screen: 1080"},
        {{"--screen", "0x10"}, "bad value for --screen: 0x10"},
        {{"--safe-area", "0,0,10"}, "bad value for --safe-area: 0,0,10"},
        {{"--screen", "100x100", "--safe-area", "0,0,200,50"},
         "--safe-area lies outside the screen"},
        // Numbers beyond what the option's type holds are refused, not wrapped.
        {{"--frames", "9223372036854775808"}, "bad value for --frames: 9223372036854775808"},
        {{"--seed", "18446744073709551616"}, "bad value for --seed: 18446744073709551616"},
        {{"--seed", "-1"}, "bad value for --seed: -1"},
        {{"--screen", "4294967836x960"}, "bad value for --screen: 4294967836x960"},
        {{"--screen", "540x960x2"}, "bad value for --screen: 540x960x2"},
        {{"--screen", "0x10x10"}, "bad value for --screen: 0x10x10"},
        {{"--safe-area", "2147483647,0,1,1"}, "bad value for --safe-area: 2147483647,0,1,1"},
        {{"--safe-area", "0,,1,1"}, "bad value for --safe-area: 0,,1,1"},
        {{"--frames", " 5"}, "bad value for --frames:  5"},
        {{"--frames="}, "bad value for --frames: "},
        {{"--headless", "extra"}, "unexpected argument extra"},
        {{"-q"}, "unknown option -q"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace wd::app
