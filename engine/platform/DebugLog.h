#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/RotatingFile.h"

namespace wd {

/// The game's debug log: plain lines, no levels. Each line goes to stderr and, when a
/// file is given, is appended to it at once behind a UTC timestamp
/// ("2026-12-25T10:00:37.123Z line"), so a crash keeps every line written before it and a
/// report can be lined up with the player's story. The file is capped (RotatingFile): years
/// of play never fill a disk. The app registers the one log with the engine's services;
/// the game's components reach it through the hub (ControlSequence::log()).
class DebugLog {
public:
    /// Called with each line as it is written (tests capture lines this way).
    using Listener = std::function<void(const std::string& line)>;

    /// A log to stderr only.
    DebugLog() = default;

    /// A log to stderr and appended to `file`. A file that cannot be opened is reported
    /// once on stderr and the log goes on without it: losing the log must not stop the game.
    explicit DebugLog(const std::filesystem::path& file, std::uint64_t maxBytes = kMaxFileBytes);

    /// About ten thousand lines: many launches of history, nothing a disk notices.
    static constexpr std::uint64_t kMaxFileBytes = 1024 * 1024;

    /// The timestamp written before each line in the file, for the current moment.
    static std::string Timestamp();

    /// Writes one line (a newline is added).
    void Write(const std::string& line);

    /// `text` fit for one log line: quoted, at most `most` bytes of it, every byte that is not
    /// printable ASCII (and the quote and backslash) escaped as \xNN, and the full length named
    /// when it is cut. Stored values go through this, so a damaged one cannot flood the log.
    static std::string Excerpt(std::string_view text, size_t most = 64);

    /// Turns the copy to stderr on or off (tests turn it off to keep their output quiet).
    void SetEchoToStderr(bool echo) { echoToStderr_ = echo; }

    /// Sets the one listener that sees every line from now on; an empty one removes it.
    void SetListener(Listener listener) { listener_ = std::move(listener); }

private:
    std::unique_ptr<RotatingFile> file_;
    bool echoToStderr_ = true;
    Listener listener_;
};

}  // namespace wd
