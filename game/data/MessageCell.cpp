#include "game/data/MessageCell.h"

#include "game/data/TableLine.h"

namespace wd::game {
namespace {

/// Field `i` as the name of a value of `names`, or Max when it is empty.
template <class E>
E ReadName(const TableLine& line, int i, const EnumNames<E>& names, const char* what) {
    const std::string& text = line.field(i).text;
    if (text.empty()) return E::Max;
    auto value = names.FromName(text);
    if (!value) line.Fail(i, std::string(what) + " \"" + text + "\" is not known");
    return *value;
}

}  // namespace

MessageCell::MessageCell(const TableLine& line) {
    line.RequireFields(kColumnCount);
    id = line.field(0).text;
    key = ReadName(line, 1, kKeyTypeNames, "message key");
    button = ReadName(line, 2, kButtonTypeNames, "button");
    ja1 = line.field(3).text;
    ja2 = line.field(4).text;
    ja3 = line.field(5).text;
    en1 = line.field(6).text;
    en2 = line.field(7).text;
    en3 = line.field(8).text;
}

}  // namespace wd::game
