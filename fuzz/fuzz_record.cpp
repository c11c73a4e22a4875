// A creature record's text form, as a save slot holds it, on any text, against the shipped
// catalogue. A damaged text leaves the record as it was; a text that reads gives a creature
// of a real, positive size and speed; and the text written from it reads back to the same
// record and writes the same text again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/TextAsset.h"
#include "fuzz/FuzzCheck.h"
#include "game/data/CSVData.h"
#include "game/data/ParamString.h"

namespace {

using wd::fuzz::Require;
using namespace wd::game;

CSVData& Catalogue() {
    static CSVData catalogue;
    return catalogue;
}

bool Same(const ParamString& a, const ParamString& b) {
    return a.type == b.type && a.csvCell == b.csvCell && a.index == b.index &&
           a.pattern == b.pattern && a.size == b.size && a.speed == b.speed &&
           a.option == b.option && a.dummy1 == b.dummy1 && a.dummy2 == b.dummy2 &&
           a.saveIndex == b.saveIndex;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string file = std::string(WD_SOURCE_DIR) + "/assets/tables/catalogue.csv";
    Catalogue().ReadTable(file, wd::TextAsset::Load(file).Text());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ParamString before;
    ParamString record;
    if (!record.String2Param(text, Catalogue())) {
        Require(Same(record, before), "a damaged text leaves the record as it was");
        return 0;
    }
    if (text.empty()) {
        Require(Same(record, before), "an empty text changes nothing");
        return 0;
    }
    Require(record.csvCell != nullptr, "a record that reads has its catalogue row");
    Require(record.size >= ParamString::kLeastFactor && record.size <= ParamString::kMostFactor,
            "a record that reads has a size in the sane range");
    Require(record.speed >= ParamString::kLeastFactor && record.speed <= ParamString::kMostFactor,
            "a record that reads has a speed in the sane range");

    const std::string written = record.Param2String();
    ParamString again;
    Require(again.String2Param(written, Catalogue()), "the written text reads back");
    Require(Same(again, record), "the written text reads back to the same record");
    Require(again.Param2String() == written, "the record read back writes the same text again");
    return 0;
}
