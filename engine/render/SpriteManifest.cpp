/*
 * Reads a whitespace-separated table, one sprite per line, into entries in file order, and gives
 * up on the whole text at the first bad line. Read loads the file and hands it to Parse, which
 * drops comments and blank lines and has ParseEntry check each remaining line on its own.
 * Duplicate names are caught in Parse, as that needs the earlier lines. Each entry keeps its line
 * number so that later errors about its sheet can point back to it.
 */
#include "engine/render/SpriteManifest.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace wd {
namespace {

constexpr const char* kFormat =
    " (expected NAME SHEET X Y W H PIVOT_X PIVOT_Y PPU [TRIM_X TRIM_Y TRIM_W TRIM_H])";

// A '#' starts a comment wherever it stands, even inside a word, so names and sheet paths cannot
// contain one.
std::string StripComment(const std::string& line) {
    const std::size_t hash = line.find('#');
    return hash == std::string::npos ? line : line.substr(0, hash);
}

template <typename T>
T ReadField(std::istringstream& in, const char* field, const std::string& where) {
    std::string token;
    in >> token;
    std::istringstream number(token);
    T value{};
    if (token.empty()) {
        throw std::runtime_error(where + ": missing " + field + kFormat);
    }
    // The token must be used up to its end: as an int, "12px" stops at 'p' and "1.5" at the point,
    // and both are refused instead of being read as 12 and 1.
    if (!(number >> value) || !number.eof()) {
        throw std::runtime_error(where + ": " + field + " must be a number, got '" + token + "'");
    }
    return value;
}

SpriteManifest::Entry ParseEntry(const std::string& line, const std::string& where) {
    std::istringstream in(line);
    SpriteManifest::Entry e;
    in >> e.name >> e.sheet;
    if (e.sheet.empty()) {
        throw std::runtime_error(where + ": missing SHEET" + kFormat);
    }
    e.rect.x = ReadField<int>(in, "X", where);
    e.rect.y = ReadField<int>(in, "Y", where);
    e.rect.width = ReadField<int>(in, "W", where);
    e.rect.height = ReadField<int>(in, "H", where);
    e.pivot.x = ReadField<float>(in, "PIVOT_X", where);
    e.pivot.y = ReadField<float>(in, "PIVOT_Y", where);
    e.pixelsPerUnit = ReadField<float>(in, "PPU", where);
    // Without trim fields the whole rect is the trim, so entries parsed here always have one.
    e.trim = e.rect;
    in >> std::ws;
    // Trailing blanks have been skipped, so anything left begins a trim, and then all four fields
    // are required.
    if (!in.eof()) {
        e.trim.x = ReadField<int>(in, "TRIM_X", where);
        e.trim.y = ReadField<int>(in, "TRIM_Y", where);
        e.trim.width = ReadField<int>(in, "TRIM_W", where);
        e.trim.height = ReadField<int>(in, "TRIM_H", where);
    }
    std::string extra;
    if (in >> extra) {
        throw std::runtime_error(where + ": unexpected '" + extra + "' after TRIM_H");
    }
    if (e.rect.x < 0 || e.rect.y < 0 || e.rect.width <= 0 || e.rect.height <= 0) {
        throw std::runtime_error(where + ": rect needs X, Y >= 0 and W, H > 0");
    }
    // Written as a negated test so that a NaN would fail it too.
    if (!(e.pixelsPerUnit > 0.0f)) {
        throw std::runtime_error(where + ": PPU must be positive");
    }
    // An empty trim is a sprite with nothing to show, which stays valid.
    if (e.trim.width < 0 || e.trim.height < 0 || e.trim.x < e.rect.x || e.trim.y < e.rect.y ||
        e.trim.x + e.trim.width > e.rect.x + e.rect.width ||
        e.trim.y + e.trim.height > e.rect.y + e.rect.height) {
        throw std::runtime_error(where + ": trim must lie inside the rect");
    }
    return e;
}

}  // namespace

SpriteManifest SpriteManifest::Parse(const std::string& text, const std::string& sourceName) {
    SpriteManifest manifest;
    manifest.sourceName_ = sourceName;
    std::istringstream lines(text);
    std::string line;
    std::set<std::string> names;
    // The count goes up in the loop header, so skipped lines are counted and the numbers match the
    // file.
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string content = StripComment(line);
        // The '\r' matters because Read opens the file in binary mode, where an empty line with a
        // Windows ending still holds one.
        if (content.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        const std::string where = sourceName + ":" + std::to_string(number);
        Entry entry = ParseEntry(content, where);
        entry.line = number;
        if (!names.insert(entry.name).second) {
            throw std::runtime_error(where + ": sprite '" + entry.name + "' is already defined");
        }
        manifest.entries_.push_back(std::move(entry));
    }
    return manifest;
}

SpriteManifest SpriteManifest::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open sprite manifest " + path);
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

}  // namespace wd
