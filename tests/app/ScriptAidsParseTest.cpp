// The script lines that hold the modifier key and set the simulated ad network: their words,
// and the line and reason of a word they do not know.
#include <gtest/gtest.h>

#include "app/Script.h"

namespace wd::app {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptAidsParseTest, TheModifierAndTheAdNetworkTakeOneKnownWord) {
    ScriptError error;
    auto commands = ParseScript(
        "modifier down\nmodifier up\nad-network no-fill\nad-network fail-next\nad-network fill\n",
        error);
    ASSERT_TRUE(commands) << error.line << ": " << error.message;
    ASSERT_EQ(commands->size(), 5u);
    EXPECT_EQ((*commands)[0].kind, Kind::Modifier);
    EXPECT_EQ((*commands)[1].text, "up");
    EXPECT_EQ((*commands)[3].kind, Kind::AdNetwork);
    EXPECT_EQ((*commands)[3].text, "fail-next");

    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"modifier held", "\"modifier\" takes down or up"},
        {"modifier", "\"modifier\" takes 1 arguments"},
        {"ad-network broken", "\"ad-network\" takes fill, no-fill or fail-next"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ParseScript(std::string("wait 1\n") + c.line + "\n", error)) << c.line;
        EXPECT_EQ(error.line, 2) << c.line;
        EXPECT_EQ(error.message, c.message) << c.line;
    }
}

}  // namespace
}  // namespace wd::app
