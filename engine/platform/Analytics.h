#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/RotatingFile.h"

namespace wd {

class DebugLog;

/// Where the game's analytics events go. There is no network here: the shipped sink
/// appends to a file in the save folder, tests record in memory.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    /// Records the custom event `name` with its named counts (the launch report, for one).
    virtual void CustomEvent(const std::string& name, const std::map<std::string, int>& values) = 0;
};

/// Appends one JSON line per event to a file (`analytics.jsonl` in the save folder),
/// for example {"event":"LaunchData","values":{"DataVersion":1,"ItemKeyNumber":0}},
/// values in key order. Each line is written at once. Strings are JSON-escaped; UTF-8
/// passes through unchanged. The file is capped (RotatingFile), so it never fills a disk.
class JsonlAnalyticsSink : public AnalyticsSink {
public:
    /// Opens `file` for appending. If it cannot be opened, that is written to `log` and
    /// events are dropped: analytics must never stop the game.
    JsonlAnalyticsSink(const std::filesystem::path& file, DebugLog& log,
                       std::uint64_t maxBytes = kMaxFileBytes);

    /// Thousands of launches' events.
    static constexpr std::uint64_t kMaxFileBytes = 1024 * 1024;

    void CustomEvent(const std::string& name, const std::map<std::string, int>& values) override;

    /// The JSON line (without newline) written for an event.
    static std::string FormatLine(const std::string& name,
                                  const std::map<std::string, int>& values);

private:
    std::unique_ptr<RotatingFile> out_;
};

/// Keeps every event in memory, in the order sent, for tests to read.
class RecordingAnalyticsSink : public AnalyticsSink {
public:
    struct Event {
        std::string name;
        std::map<std::string, int> values;
    };

    void CustomEvent(const std::string& name, const std::map<std::string, int>& values) override {
        events_.push_back(Event{name, values});
    }

    /// Every event so far, oldest first.
    const std::vector<Event>& Events() const { return events_; }

private:
    std::vector<Event> events_;
};

}  // namespace wd
