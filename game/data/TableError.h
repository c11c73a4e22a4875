#pragma once
// A fault in one of the shipped tables, named by file, line and column. The tables are read
// when the play field starts, so this ends the run at start-up with a message an author can
// follow straight to the bad field.
#include <stdexcept>
#include <string>

namespace wd::game {

class TableError : public std::runtime_error {
public:
    /// `line` and `column` count from 1; `what()` reads "file:line:column: message". Control
    /// characters of a quoted field are written as \xNN, so the report stays one whole line.
    TableError(std::string file, int line, int column, std::string message);

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    int column() const { return column_; }
    /// The message without the place.
    const std::string& message() const { return message_; }

private:
    std::string file_;
    int line_;
    int column_;
    std::string message_;
};

}  // namespace wd::game
