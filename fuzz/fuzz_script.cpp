// The automation script parser on any text. A rejected script names a line of it; an accepted
// one gives commands in line order with the numbers their shape asks for, each of which the
// runner can take as it does: counts and fingers as int, coordinates as float, durations as
// a whole number of frames.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "app/Script.h"
#include "fuzz/FuzzCheck.h"

namespace {

using wd::app::ScriptCommand;
using wd::fuzz::Require;
using K = ScriptCommand::Kind;

/// The runner's frame length (ScriptRunner::kFrameSeconds).
constexpr double kFrameSeconds = 1.0 / 60.0;

bool Count(double v) {
    return v >= 0 && v <= std::numeric_limits<int>::max() && v == std::floor(v);
}
bool Coordinate(double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); }
/// A side of a screen the runner can make: a whole number of pixels a buffer can hold.
bool ScreenSide(double v) { return v >= 1 && v <= 16384 && v == std::floor(v); }
bool Duration(double v) {
    return v >= 0 && v / kFrameSeconds < static_cast<double>(std::numeric_limits<long long>::max());
}

/// The numbers of each shape, as the runner reads them.
bool Takeable(const ScriptCommand& c) {
    const auto& n = c.numbers;
    switch (c.kind) {
        case K::Wait:
            return n.size() == 1 && Duration(n[0]);
        case K::Frames:
            return n.size() == 1 && Count(n[0]);
        case K::Touch:
            return n.size() == 3 && Count(n[0]) && Coordinate(n[1]) && Coordinate(n[2]);
        case K::Tap:
            return n.size() == 2 && Coordinate(n[0]) && Coordinate(n[1]);
        case K::Drag:
            return n.size() == 6 && Count(n[0]) && Coordinate(n[1]) && Coordinate(n[2]) &&
                   Coordinate(n[3]) && Coordinate(n[4]) && Duration(n[5]);
        case K::WaitFor:
            return n.size() == 1 && Duration(n[0]) && !c.text.empty();
        case K::DragObject:
            return n.size() == 3 && Coordinate(n[0]) && Coordinate(n[1]) && Duration(n[2]);
        case K::TapObject:
        case K::Press:
        case K::Screenshot:
            return n.empty() && !c.text.empty();
        case K::PrintPrefs:
        case K::PrintScene:
        case K::PrintState:
        case K::PrintText:
        case K::PrintDrawn:
            return n.empty();
        case K::Resize:
            return n.size() == 2 && ScreenSide(n[0]) && ScreenSide(n[1]);
        case K::Modifier:
            return n.empty() && (c.text == "down" || c.text == "up");
        case K::AdNetwork:
            return n.empty() && (c.text == "fill" || c.text == "no-fill" || c.text == "fail-next");
        case K::Max:
            return false;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    int lineCount = 0;
    for (char c : text) lineCount += c == '\n';
    if (!text.empty() && text.back() != '\n') ++lineCount;

    wd::app::ScriptError error;
    const auto commands = wd::app::ParseScript(text, error);
    if (!commands) {
        Require(error.line >= 1 && error.line <= lineCount,
                "a rejected script names one of its lines");
        Require(!error.message.empty(), "a rejected script says why");
        return 0;
    }
    int previous = 0;
    for (const ScriptCommand& c : *commands) {
        Require(c.line > previous && c.line <= lineCount, "commands come in line order");
        Require(Takeable(c), "every number of a command is one the runner can take");
        previous = c.line;
    }
    return 0;
}
