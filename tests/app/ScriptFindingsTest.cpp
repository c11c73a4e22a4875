// Scripts the fuzz target fuzz/fuzz_script.cpp broke the parser with, kept as they were found.
#include <gtest/gtest.h>

#include "app/Script.h"

namespace wd::app {
namespace {

// "wait 777777777777777771." was accepted: the runner's frame count of that wait does not fit
// a long long. Every number is now bounded by what the runner turns it into.
TEST(ScriptFindingsTest, NumbersTheRunnerCannotHoldAreOutOfRange) {
    for (const char* line : {"wait 777777777777777771.", "wait-for Balloon 1e10", "frames 3e9",
                             "touch began 2147483648 0 0", "tap 1e39 0", "drag 0 0 0 0 -1e300 1",
                             "drag-object Neko 0 0 1e12"}) {
        ScriptError error;
        const std::string script = std::string("#\nwait 1.\n") + line + "\n";
        EXPECT_FALSE(ParseScript(script, error)) << line;
        EXPECT_EQ(error.line, 3) << line;
        EXPECT_EQ(error.message, "number out of range") << line;
    }
    ScriptError error;
    const auto edges = ParseScript("wait 1e9\nframes 2147483647\ntap -3.4e38 3.4e38\n", error);
    ASSERT_TRUE(edges) << error.message;
    EXPECT_EQ(edges->size(), 3u);
}

}  // namespace
}  // namespace wd::app
