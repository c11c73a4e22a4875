/*
 * Turns each analytics event into one line of JSON and appends it to a size-capped file. The
 * constructor opens the file and reports a failure to the log once; it keeps no reference to the
 * log afterwards. Each event then goes through FormatLine, which builds the text without touching
 * the file, and CustomEvent adds the newline that ends the record.
 */
#include "engine/platform/Analytics.h"

#include <cstdio>

#include "engine/platform/DebugLog.h"

namespace wd {

namespace {

// Escapes a string for a JSON string literal. Bytes of 0x80 and above are UTF-8 and go
// through as they are; only quotes, backslashes and control characters need escaping.
void AppendJsonString(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // The cast matters where char is signed: a UTF-8 byte such as 0xc3 would be
                // negative there and pass for a control character.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace

JsonlAnalyticsSink::JsonlAnalyticsSink(const std::filesystem::path& file, DebugLog& log,
                                       std::uint64_t maxBytes)
    : out_(std::make_unique<RotatingFile>(file, maxBytes)) {
    if (!out_->isOpen()) {
        log.Write("analytics: cannot open " + file.string() + " (" + out_->error() +
                  "); events will not be recorded");
    }
}

std::string JsonlAnalyticsSink::FormatLine(const std::string& name,
                                           const std::map<std::string, int>& values) {
    std::string line = "{\"event\":";
    AppendJsonString(line, name);
    line += ",\"values\":{";
    // Commas go before every pair but the first, so an empty map gives "values":{} and two pairs
    // give {"a":1,"b":2}.
    bool first = true;
    for (const auto& [key, value] : values) {
        if (!first) {
            line += ',';
        }
        first = false;
        AppendJsonString(line, key);
        line += ':';
        line += std::to_string(value);
    }
    line += "}}";
    return line;
}

void JsonlAnalyticsSink::CustomEvent(const std::string& name,
                                     const std::map<std::string, int>& values) {
    out_->Append(FormatLine(name, values) + "\n");
}

}  // namespace wd
