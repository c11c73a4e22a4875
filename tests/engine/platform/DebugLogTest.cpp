/*
 * Checks where a line written to the debug log ends up: in a stamped file, with a listener and on
 * stderr. The file tests read the file back while the log is still open, so a line has to be there
 * as soon as Write returns. Others cover the size cap, a file that cannot be opened and the
 * quoting of stored values. Tests that capture stderr start the capture before the output they
 * expect.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <vector>

#include "engine/platform/DebugLog.h"
#include "tests/support/TempFolder.h"

namespace wd {
namespace {

// Binary mode keeps the byte count exact, which the size limits below depend on. A file that
// cannot be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The file's lines carry a UTC timestamp; the text after it is the line as written.
void ExpectStampedLines(const std::string& text, const std::vector<std::string>& lines) {
    static const std::regex stamp(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (.*)$)");
    std::istringstream in(text);
    std::vector<std::string> seen;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_match(line, m, stamp)) {
            seen.push_back(m[1]);
        } else {
            // A line without a stamp is kept and marked rather than skipped, so it shows up in the
            // failed comparison.
            seen.push_back("unstamped: " + line);
        }
    }
    EXPECT_EQ(seen, lines);
}

TEST(DebugLog, LinesReachTheFileAtOnceStampedAndAppended) {
    const test::TempFolder folder;
    const auto file = folder / "debug.log";
    std::ofstream(file) << "2026-12-24T09:00:00.000Z from the last launch\n";
    DebugLog log(file);
    log.SetEchoToStderr(false);
    log.Write("limit1:(-2.8, -5)");
    ExpectStampedLines(ReadAll(file), {"from the last launch", "limit1:(-2.8, -5)"});
    log.Write("DataVersion:1, FirstLaunchDate:2024/05/01 10:00:00");
    ExpectStampedLines(ReadAll(file), {"from the last launch", "limit1:(-2.8, -5)",
                                       "DataVersion:1, FirstLaunchDate:2024/05/01 10:00:00"});
}

TEST(DebugLog, TheFileIsCappedAndTheOldestLinesGo) {
    const test::TempFolder folder;
    const auto file = folder / "debug.log";
    DebugLog log(file, 200);
    log.SetEchoToStderr(false);
    for (int i = 0; i < 40; ++i) log.Write("line " + std::to_string(i));
    const std::string current = ReadAll(file);
    const std::string older = ReadAll(RotatingFile::OlderGeneration(file));
    EXPECT_LE(current.size(), 200u);
    EXPECT_LE(older.size(), 200u);
    EXPECT_NE(current.find("line 39\n"), std::string::npos) << current;
    EXPECT_EQ((current + older).find("line 0\n"), std::string::npos)
        << "the oldest lines are dropped";
}

TEST(DebugLog, ListenerSeesLinesAndStderrCanBeSilenced) {
    DebugLog log;
    std::vector<std::string> lines;
    log.SetListener([&](const std::string& line) { lines.push_back(line); });
    log.SetEchoToStderr(false);
    ::testing::internal::CaptureStderr();
    log.Write("quiet");
    log.SetEchoToStderr(true);
    log.Write("loud");
    // Stderr gets the bare text without a stamp, and only from the write made while echoing was
    // on; the listener gets both lines.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "loud\n");
    EXPECT_EQ(lines, (std::vector<std::string>{"quiet", "loud"}));
}

TEST(DebugLog, AFileThatCannotOpenLeavesStderr) {
    const test::TempFolder folder;
    ::testing::internal::CaptureStderr();
    // The capture is already running because the constructor itself reports the failed open.
    DebugLog log(folder / "no-such-folder" / "debug.log");
    log.Write("still here");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no-such-folder/debug.log"), std::string::npos) << err;
    EXPECT_NE(err.find("still here\n"), std::string::npos) << err;
}

// A stored value echoed into the log is one short line whatever it holds.
TEST(DebugLog, ExcerptsAreQuotedEscapedAndBounded) {
    // The second text needs its explicit length of 7, since it contains a zero byte that would
    // otherwise end it. Quotes and backslashes come out as hex too, so a quote in the result can
    // only be a delimiter. The third shows the limit: 64 characters, then the full byte count.
    const struct {
        std::string text;
        std::string excerpt;
    } cases[] = {
        {"neko,0.5,1", "\"neko,0.5,1\""},
        {std::string("a\nb\0\"\\\xe3", 7), "\"a\\x0ab\\x00\\x22\\x5c\\xe3\""},
        {std::string(10'000'000, 'x'), "\"" + std::string(64, 'x') + "\"... (10000000 bytes)"},
    };
    for (const auto& c : cases) EXPECT_EQ(DebugLog::Excerpt(c.text), c.excerpt);
}

}  // namespace
}  // namespace wd
