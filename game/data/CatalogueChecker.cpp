/*
 * Gathers faults rather than stopping at the first. Rows go through the CSVCell and MessageCell
 * constructors, and a TableError thrown there becomes an Issue while the loop moves on to the next
 * row. A catalogue row that parses is then held against its folder's counts, whereas message rows
 * only contribute their key. What a table must contain as a whole is tested after its loop, from
 * the sets filled on the way. The glyph check walks the raw bytes instead of split lines, so it
 * covers header lines too.
 */
#include "game/data/CatalogueChecker.h"

#include <cstdio>
#include <set>

#include "engine/render/Utf8.h"
#include "game/data/CSVCell.h"
#include "game/data/MessageCell.h"
#include "game/data/TableError.h"
#include "game/data/TableLine.h"

namespace wd::game {
namespace {

// Columns of the catalogue fields the check points at.
constexpr int kIdColumn = 0;
constexpr int kTypeColumn = 3;
constexpr int kIndexColumn = 6;
constexpr int kPatternColumn = 7;

CatalogueChecker::Issue FromError(const TableError& e) {
    return {e.file(), e.line(), e.column(), e.message()};
}

/// An issue at a field, written as the game's reader would report it.
CatalogueChecker::Issue At(const TableLine& line, int field, std::string message) {
    return FromError(
        TableError(line.file(), line.number(), line.field(field).column, std::move(message)));
}

std::string KindName(FolderType kind) { return std::string(FolderTypeName(kind)); }

// In UTF-8 every byte after a character's first has the form 10xxxxxx. In E3 81 82, one character,
// E3 masks to C0 and starts it, while 81 and 82 mask to 80 and continue it.
bool ContinuesACharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::string CodePointName(char32_t c) {
    // The longest result is "U+", eight hex digits and the terminator, 11 bytes.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

/// The faults of one well-formed row against its folder.
void CheckRow(const TableLine& line, const CSVCell& row, const CatalogueChecker::Folders& folders,
              std::vector<CatalogueChecker::Issue>& issues) {
    auto folder = folders.find(row.type);
    // Without folder counts there is nothing to hold the index and pattern against, so this one
    // issue ends the row's check.
    if (folder == folders.end()) {
        issues.push_back(At(line, kTypeColumn, "no folder holds the kind " + KindName(row.type)));
        return;
    }
    const CatalogueChecker::FolderContents& has = folder->second;
    // An index yields at most one issue. With 5 templates and 3 big ones, 4 passes the first test
    // and fails the second, while 5 fails the first only. A folder with no big templates asks for
    // none.
    if (row.index < 0 || row.index >= has.templates)
        issues.push_back(At(line, kIndexColumn,
                            "index " + std::to_string(row.index) + " is not one of the " +
                                std::to_string(has.templates) + " " + KindName(row.type) +
                                " templates"));
    else if (has.bigTemplates > 0 && row.index >= has.bigTemplates)
        issues.push_back(At(line, kIndexColumn,
                            "index " + std::to_string(row.index) + " has no big " +
                                KindName(row.type) + " template"));
    // A folder without textures accepts pattern 0 alone; one with 4 accepts 0 to 3.
    const bool patternOk =
        has.textures == 0 ? row.pattern == 0 : row.pattern >= 0 && row.pattern < has.textures;
    if (!patternOk)
        issues.push_back(At(line, kPatternColumn,
                            "pattern " + std::to_string(row.pattern) + " is not one of the " +
                                std::to_string(has.textures) + " " + KindName(row.type) +
                                " patterns"));
}

}  // namespace

std::string CatalogueChecker::Issue::ToString() const {
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

std::vector<CatalogueChecker::Issue> CatalogueChecker::CheckCatalogue(const std::string& file,
                                                                      const std::string& text,
                                                                      const Folders& folders) {
    std::vector<Issue> issues;
    std::set<std::string> ids;
    std::set<FolderType> kinds;
    const std::vector<TableLine> lines = TableLine::SplitTable(file, text);
    // Rows start after the two header lines; a shorter table simply has none and gets the
    // missing-row issues below.
    for (size_t i = 2; i < lines.size(); ++i) {
        try {
            const CSVCell row(lines[i]);
            // A repeated id is reported, yet the row still goes through the remaining checks, so
            // its other faults show in the same run.
            if (!ids.insert(row.id).second)
                issues.push_back(At(lines[i], kIdColumn, "id \"" + row.id + "\" is used twice"));
            // Recorded before the folder check, so a row with a bad index still counts as its kind
            // being present.
            kinds.insert(row.type);
            CheckRow(lines[i], row, folders, issues);
        } catch (const TableError& e) {
            issues.push_back(FromError(e));
        }
    }
    const int end = static_cast<int>(lines.size()) + 1;
    if (!ids.count("?")) issues.push_back({file, end, 1, "the table has no row with id \"?\""});
    for (FolderType kind : {FolderType::Neko, FolderType::Item, FolderType::Balloon})
        if (!kinds.count(kind))
            issues.push_back({file, end, 1, "the table has no " + KindName(kind) + " row"});
    return issues;
}

std::vector<CatalogueChecker::Issue> CatalogueChecker::CheckMessages(const std::string& file,
                                                                     const std::string& text) {
    std::vector<Issue> issues;
    std::set<MessageCell::KeyType> keys;
    const std::vector<TableLine> lines = TableLine::SplitTable(file, text);
    for (size_t i = 1; i < lines.size(); ++i) {
        try {
            // An empty key reads as Max and is stored too, but the loop below stops short of Max,
            // so it satisfies no message.
            keys.insert(MessageCell(lines[i]).key);
        } catch (const TableError& e) {
            issues.push_back(FromError(e));
        }
    }
    const int end = static_cast<int>(lines.size()) + 1;
    for (int k = 0; k < static_cast<int>(MessageCell::KeyType::Max); ++k) {
        const auto key = static_cast<MessageCell::KeyType>(k);
        if (!keys.count(key))
            issues.push_back(
                {file, end, 1,
                 "no row for the message " + std::string(MessageCell::kKeyTypeNames.Name(key))});
    }
    return issues;
}

std::vector<CatalogueChecker::Issue> CatalogueChecker::CheckGlyphs(
    const std::string& file, const std::string& text, const std::string& fontName,
    const std::function<bool(char32_t)>& drawable) {
    std::vector<Issue> issues;
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size();) {
        // Starting at the next byte means each pass advances by at least one, even if the text
        // opens with a continuation byte.
        std::size_t end = at + 1;
        while (end < text.size() && ContinuesACharacter(text[end])) ++end;
        const std::string_view bytes(text.data() + at, end - at);
        if (bytes == "\n") {
            ++line;
            lineStart = end;
        } else if (bytes != "\r") {
            const char32_t c = Utf8::Decode(bytes).front();
            // The column counts bytes from 1, not characters: after one three-byte character at
            // the start of a line, the next is at column 4.
            if (!drawable(c))
                issues.push_back({file, line, static_cast<int>(at - lineStart) + 1,
                                  fontName + " has no glyph for " + CodePointName(c) + " \"" +
                                      std::string(bytes) + "\""});
        }
        at = end;
    }
    return issues;
}

}  // namespace wd::game
