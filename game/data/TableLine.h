#pragma once
// One line of a shipped comma-separated table, cut into its fields. There is no quoting: a
// field runs from one comma to the next, spaces included. Each field remembers its column so
// that a bad value can be reported where it stands.
#include <string>
#include <string_view>
#include <vector>

namespace wd::game {

class TableLine {
public:
    struct Field {
        std::string text;
        /// 1-based character (byte) column where the field starts.
        int column = 1;
    };

    /// Cuts `text` (one line, without its line end) at every comma. `file` and `number` (from 1)
    /// say where it came from, for errors.
    TableLine(std::string file, int number, std::string_view text);

    /// Splits a whole table into its lines: a line ends at LF, CR or CR LF. A line break after
    /// the last line does not start another line.
    static std::vector<TableLine> SplitTable(const std::string& file, std::string_view text);

    const std::string& file() const { return file_; }
    int number() const { return number_; }
    const std::string& text() const { return text_; }
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    const Field& field(int i) const { return fields_[static_cast<size_t>(i)]; }

    /// Throws TableError unless the line has at least `count` fields.
    void RequireFields(int count) const;
    /// Field `i` read as a decimal 32-bit integer: empty is 0, an optional sign, surrounding
    /// white space allowed. Anything else throws TableError naming `what`.
    int Integer(int i, const char* what) const;
    /// Field `i` read as a short time in seconds: fewer than two characters is 0; otherwise the
    /// last character is the unit (d, h, m; anything else counts seconds) after an integer.
    int ShortTime(int i, const char* what) const;

    /// Throws TableError at field `i` with `message`.
    [[noreturn]] void Fail(int i, const std::string& message) const;

private:
    std::string file_;
    int number_;
    std::string text_;
    std::vector<Field> fields_;
};

}  // namespace wd::game
