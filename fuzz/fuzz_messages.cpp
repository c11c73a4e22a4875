// The message table reader on any text: a bad table may only raise TableError pointing into
// the text, the build's checker must report that same fault, and a table that reads keeps
// each row under its own key.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/TablePlace.h"
#include "game/data/CatalogueChecker.h"
#include "game/data/MessageData.h"

namespace {

using wd::fuzz::Require;
using namespace wd::game;

const char* const kFile = "messages.csv";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<TableLine> lines = TableLine::SplitTable(kFile, text);
    const std::vector<CatalogueChecker::Issue> issues =
        CatalogueChecker::CheckMessages(kFile, text);
    MessageData messages;
    try {
        messages.ReadTable(kFile, text);
    } catch (const TableError& e) {
        Require(wd::fuzz::PointsIntoTable(lines, e), "a reading error points into the table");
        bool reported = false;
        for (const auto& issue : issues) reported = reported || issue.ToString() == e.what();
        Require(reported, "the checker reports the fault the reader stops at");
        return 0;
    }
    for (const auto& [key, cell] : messages.dataForDic)
        Require(cell.key == key, "each row is kept under its key");
    Require(messages.defaultNeko.has_value() == (lines.size() > 1),
            "the first row is kept when there is one");
    return 0;
}
