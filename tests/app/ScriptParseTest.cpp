// What the automation script parser accepts, and the line and reason of what it refuses.
#include <gtest/gtest.h>

#include "app/Script.h"

namespace wd::app {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParseTest, EveryCommandReadsItsWordAndNumbers) {
    const char* script =
        "# a comment line\n"
        "wait 1.5\n"
        "frames 3   # a comment after a command\n"
        "touch began 1 10 20\n"
        "tap 5 6\n"
        "drag 0 1 2 3 4 0.5\n"
        "wait-for Balloon/* 5\n"
        "tap-object Neko/*\n"
        "drag-object Neko/* 100 -20 0.3\n"
        "press StartButton\n"
        "screenshot out.png\n"
        "print-prefs\nprint-scene\nprint-state\n";
    ScriptError error;
    auto commands = ParseScript(script, error);
    ASSERT_TRUE(commands) << error.line << ": " << error.message;
    const Kind kinds[] = {Kind::Wait,      Kind::Frames,     Kind::Touch,      Kind::Tap,
                          Kind::Drag,      Kind::WaitFor,    Kind::TapObject,  Kind::DragObject,
                          Kind::Press,     Kind::Screenshot, Kind::PrintPrefs, Kind::PrintScene,
                          Kind::PrintState};
    // Must hold before the loop, which indexes the commands by the length of kinds.
    ASSERT_EQ(commands->size(), std::size(kinds));
    for (size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ((*commands)[i].kind, kinds[i]) << i;
    EXPECT_EQ((*commands)[2].text, "began");
    // The word of a command goes to text and its numbers, in order, to numbers: here the phase is
    // split from 1, 10 and 20.
    EXPECT_EQ((*commands)[2].numbers, (std::vector<double>{1, 10, 20}));
    EXPECT_EQ((*commands)[5].text, "Balloon/*");
    EXPECT_EQ((*commands)[5].line, 7);
    EXPECT_EQ((*commands)[7].numbers, (std::vector<double>{100, -20, 0.3}));
}

TEST(ScriptParseTest, ABadLineIsRefusedWithItsNumberAndReason) {
    struct Case {
        // A std::string, as two cases hold a NUL byte and give their length: a plain C string
        // would end there, and "wait 1" would be accepted.
        std::string line;
        const char* message;
    } cases[] = {
        {"jump 1", "unknown command \"jump\""},
        {"wait", "\"wait\" takes 1 arguments"},
        {"tap 1 2 3", "\"tap\" takes 2 arguments"},
        {"wait soon", "bad number \"soon\""},
        {"touch pressed 0 1 1", "unknown touch phase \"pressed\""},
        {"wait -1", "number out of range"},
        {"frames 1.5", "number out of range"},
        {"wait nan", "bad number \"nan\""},
        {"wait 0x10", "bad number \"0x10\""},
        {"wait inf", "bad number \"inf\""},
        {std::string("wait 1\0 0", 8), "a NUL byte in the line"},
        {std::string("screenshot a.png\0../prefs.sqlite3", 33), "a NUL byte in the line"},
    };
    for (const Case& c : cases) {
        ScriptError error;
        EXPECT_FALSE(ParseScript(std::string("wait 1\n\n") + c.line + "\n", error)) << c.line;
        EXPECT_EQ(error.line, 3) << c.line;
        EXPECT_EQ(error.message, c.message) << c.line;
    }
}

}  // namespace
}  // namespace wd::app
