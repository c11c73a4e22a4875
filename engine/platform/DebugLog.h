#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace wd {

/// The game's debug log: plain lines, no levels. Each line goes to stderr and, when a
/// file is given, is appended to it and flushed at once, so a crash keeps every line
/// written before it. The hub owns one and hands it to whoever needs to log.
class DebugLog {
 public:
  /// Called with each line as it is written (tests capture lines this way).
  using Listener = std::function<void(const std::string& line)>;

  /// A log to stderr only.
  DebugLog() = default;

  /// A log to stderr and appended to `file`. A file that cannot be opened is reported
  /// once on stderr and the log goes on without it: losing the log must not stop the game.
  explicit DebugLog(const std::filesystem::path& file);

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
  std::ofstream file_;
  bool echoToStderr_ = true;
  Listener listener_;
};

}  // namespace wd
