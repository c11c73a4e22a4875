/*
 * Checks how analytics events turn into JSON lines on disk and how a recording sink holds them in
 * memory. The formatting is tested on strings alone, then through a sink that appends to a file
 * which already has content. A sink whose file cannot be opened must report that through the
 * DebugLog it was given and still accept events. Each file test works in its own temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Analytics.h"
#include "engine/platform/DebugLog.h"
#include "tests/support/TempFolder.h"

namespace wd {
namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(JsonlAnalytics, EscapesEveryStringAndLetsUtf8Through) {
    struct Case {
        std::string name;
        std::string expected;
    };
    const Case cases[] = {
        {"LaunchData", "\"LaunchData\""},
        {"say \"nya\"", "\"say \\\"nya\\\"\""},
        {"C:\\cats", "\"C:\\\\cats\""},
        {"tab\tnew\nline\rcr", "\"tab\\tnew\\nline\\rcr\""},
        {std::string("\x01\x1f\b\f", 4), "\"\\u0001\\u001f\\b\\f\""},
        {"ねこ🐱", "\"ねこ🐱\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The same text serves as event name and as value key, so one case covers the escaping in
        // both places.
        EXPECT_EQ(JsonlAnalyticsSink::FormatLine(c.name, {{c.name, -4}}),
                  "{\"event\":" + c.expected + ",\"values\":{" + c.expected + ":-4}}");
    }
    EXPECT_EQ(JsonlAnalyticsSink::FormatLine("LaunchData", {}),
              "{\"event\":\"LaunchData\",\"values\":{}}");
}

TEST(JsonlAnalytics, AppendsOneFlushedLinePerEvent) {
    const test::TempFolder folder;
    DebugLog log;
    const auto file = folder / "analytics.jsonl";
    // The temporary stream closes at the end of the statement, so the earlier line is on disk
    // before the sink opens the file.
    std::ofstream(file) << "{\"event\":\"Earlier\",\"values\":{}}\n";
    JsonlAnalyticsSink sink(file, log);
    // The values are given out of order on purpose; the line must list them sorted by key, with
    // DataVersion first and Neko last.
    sink.CustomEvent("LaunchData", {{"Neko", 3}, {"DataVersion", 1}, {"GetCount12", 0}});
    EXPECT_EQ(
        ReadLines(file),
        (std::vector<std::string>{
            "{\"event\":\"Earlier\",\"values\":{}}",
            "{\"event\":\"LaunchData\",\"values\":{\"DataVersion\":1,\"GetCount12\":0,\"Neko\":3}}",
        }))
        << "the line is in the file before the sink goes away";
}

TEST(JsonlAnalytics, AnUnopenableFileIsLoggedNotThrown) {
    const test::TempFolder folder;
    DebugLog log;
    log.SetEchoToStderr(false);
    std::vector<std::string> lines;
    log.SetListener([&](const std::string& line) { lines.push_back(line); });
    // The folder "missing" is never created, so opening the file fails.
    JsonlAnalyticsSink sink(folder / "missing" / "analytics.jsonl", log);
    sink.CustomEvent("LaunchData", {{"Neko", 3}});
    // One line covers both the failed open and the event sent after it; the event must not add a
    // complaint of its own.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("missing/analytics.jsonl"), std::string::npos) << lines[0];
}

TEST(RecordingAnalytics, KeepsEventsInOrder) {
    RecordingAnalyticsSink sink;
    // Events go in through the base interface, as a caller that doesn't know the concrete sink
    // would send them.
    AnalyticsSink& analytics = sink;
    analytics.CustomEvent("LaunchData", {{"Neko", 3}});
    analytics.CustomEvent("LaunchData", {{"Item", 1}});
    ASSERT_EQ(sink.Events().size(), 2u);
    EXPECT_EQ(sink.Events()[0].values, (std::map<std::string, int>{{"Neko", 3}}));
    EXPECT_EQ(sink.Events()[1].name, "LaunchData");
    EXPECT_EQ(sink.Events()[1].values, (std::map<std::string, int>{{"Item", 1}}));
}

}  // namespace
}  // namespace wd
