#pragma once
// Whether a table fault points into the text it came from: a line of the text, and a column
// on that line or just after its end.
#include <string>
#include <vector>

#include "game/data/TableError.h"
#include "game/data/TableLine.h"

namespace wd::fuzz {

inline bool PointsIntoTable(const std::vector<game::TableLine>& lines, const std::string& file,
                            int line, int column) {
    if (file.empty() || line < 1 || line > static_cast<int>(lines.size())) return false;
    const int width = static_cast<int>(lines[static_cast<size_t>(line - 1)].text().size());
    return column >= 1 && column <= width + 1;
}

inline bool PointsIntoTable(const std::vector<game::TableLine>& lines, const game::TableError& e) {
    return PointsIntoTable(lines, e.file(), e.line(), e.column());
}

}  // namespace wd::fuzz
