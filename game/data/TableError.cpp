#include "game/data/TableError.h"

#include <cstdio>

namespace wd::game {
namespace {

/// The message with its control bytes written as \xNN. Messages quote the bad field, and a
/// NUL in it would cut what() short, a line break would split the report line.
std::string Printable(const std::string& message) {
    std::string out;
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            out += c;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        out += escaped;
    }
    return out;
}

}  // namespace

TableError::TableError(std::string file, int line, int column, std::string message)
    : std::runtime_error(Printable(file + ":" + std::to_string(line) + ":" +
                                   std::to_string(column) + ": " + message)),
      file_(std::move(file)),
      line_(line),
      column_(column),
      message_(Printable(message)) {}

}  // namespace wd::game
