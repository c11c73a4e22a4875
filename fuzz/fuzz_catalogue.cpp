// The catalogue reader on any text. A bad table may only ever raise TableError, pointing at a
// place in the text; the build's table checker must report every fault the game's reader
// stops at; and a table that reads must hold together (every listed id has its row).
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/Roster.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/TablePlace.h"
#include "game/data/CSVData.h"

namespace {

using wd::fuzz::Require;
using namespace wd::game;

const char* const kFile = "catalogue.csv";

// Reads the table with the game's reader and holds the outcome against the issues the checker
// found in the same text. A rejected table ends at the catch; the checks after it apply only to
// one that was read in full.
void CheckReadTable(const std::string& text, const std::vector<TableLine>& lines,
                    const std::vector<CatalogueChecker::Issue>& issues) {
    CSVData catalogue;
    // Only TableError is caught. An exception of another type leaves the fuzz entry point and ends
    // the run as a finding.
    try {
        catalogue.ReadTable(kFile, text);
    } catch (const TableError& e) {
        Require(wd::fuzz::PointsIntoTable(lines, e), "a reading error points into the table");
        bool reported = false;
        // Faults are matched by their full text, so the checker and the reader must word the same
        // fault identically.
        for (const auto& issue : issues) reported = reported || issue.ToString() == e.what();
        Require(reported, "the checker reports the fault the reader stops at");
        return;
    }
    for (const auto& [kind, ids] : catalogue.dataForFolder)
        for (const std::string& id : ids) {
            const auto* row = catalogue.dataForDic.Find(id);
            Require(row && *row && (*row)->id == id && (*row)->type == kind,
                    "every listed id has its row");
        }
    // Without a "?" row the catalogue must hold null here, not a leftover or made-up cell.
    const auto* noData = catalogue.dataForDic.Find("?");
    Require(catalogue.noDataCell == (noData ? *noData : nullptr),
            "the \"?\" row is the unknown kind");
}

void CheckOneLine(const std::string& text) {
    // With no line break find_first_of gives npos, and substr then takes the whole text.
    const std::string line = text.substr(0, text.find_first_of("\r\n"));
    try {
        const CSVCell cell{std::string_view(line)};
        Require(line.find(cell.id) == 0, "the id is the first field");
    } catch (const TableError& e) {
        // For a line of two characters, columns 1 to 3 pass; an empty line allows only column 1.
        Require(e.line() == 1 && e.column() >= 1 && e.column() <= static_cast<int>(line.size()) + 1,
                "a bad line is named at line 1 within the line");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<TableLine> lines = TableLine::SplitTable(kFile, text);
    const std::vector<CatalogueChecker::Issue> issues =
        CatalogueChecker::CheckCatalogue(kFile, text, wd::content::roster::CheckerFolders());
    for (const auto& issue : issues)
        Require(wd::fuzz::PointsIntoTable(lines, issue.file, issue.line, issue.column) ||
                    (issue.line == static_cast<int>(lines.size()) + 1 && issue.column == 1),
                "a checker issue points into the table or just past its end");
    CheckReadTable(text, lines, issues);
    CheckOneLine(text);
    return 0;
}
