/*
 * Sends each line to up to three places in turn: stderr, the capped file behind a UTC timestamp,
 * and a listener. A file that fails to open is dropped in the constructor, so a null file_ is what
 * tells Write to skip it.
 */
#include "engine/platform/DebugLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>

namespace wd {

DebugLog::DebugLog(const std::filesystem::path& file, std::uint64_t maxBytes)
    : file_(std::make_unique<RotatingFile>(file, maxBytes)) {
    if (!file_->isOpen()) {
        std::cerr << "debug log: cannot open " << file.string() << " (" << file_->error()
                  << "); logging to stderr only\n";
        file_.reset();
    }
}

std::string DebugLog::Excerpt(std::string_view text, size_t most) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (size_t i = 0; i < text.size() && i < most; ++i) {
        // Unsigned, so that the shift and mask below index kHex with 0 to 15: a newline, 0x0a,
        // gives \x0a.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\') {
            out += static_cast<char>(byte);
        } else {
            out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
        }
    }
    out += '"';
    if (text.size() > most) {
        out += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}

std::string DebugLog::Timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Milliseconds within the current second: 12345 since the epoch leaves 345.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    // tm counts years from 1900 and months from 0, hence the two additions.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    return text;
}

void DebugLog::Write(const std::string& line) {
    if (echoToStderr_) {
        std::cerr << line << '\n';
    }
    if (file_) {
        file_->Append(Timestamp() + " " + line + "\n");
    }
    if (listener_) {
        // The listener gets the bare line, without the timestamp.
        listener_(line);
    }
}

}  // namespace wd
