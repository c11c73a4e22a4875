/*
 * Turns script text into a list of checked commands, or into the first error met. ParseScript
 * takes the text line by line, looks the first word up in the Shapes table and lets that entry
 * decide how many words must follow and whether the first of them is text. Number words then pass
 * through ParseNumber for their form and NumbersInRange for their size. The code that runs the
 * commands indexes the numbers and casts them to narrower types without checks of its own, so a
 * new command needs its entry in Shapes and its limits in NumbersInRange.
 */
#include "app/Script.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <sstream>

namespace wd::app {

namespace {

struct Shape {
    ScriptCommand::Kind kind;
    bool takesText;  // a word (path, name, file, phase) before the numbers
    int numbers;
};

const std::map<std::string, Shape>& Shapes() {
    using K = ScriptCommand::Kind;
    // Built on the first call and shared from then on, so the iterators and references ParseScript
    // takes from it stay valid.
    static const std::map<std::string, Shape> shapes = {
        {"wait", {K::Wait, false, 1}},
        {"frames", {K::Frames, false, 1}},
        {"touch", {K::Touch, true, 3}},
        {"tap", {K::Tap, false, 2}},
        {"drag", {K::Drag, false, 6}},
        {"wait-for", {K::WaitFor, true, 1}},
        {"tap-object", {K::TapObject, true, 0}},
        {"drag-object", {K::DragObject, true, 3}},
        {"press", {K::Press, true, 0}},
        {"screenshot", {K::Screenshot, true, 0}},
        {"print-prefs", {K::PrintPrefs, false, 0}},
        {"print-scene", {K::PrintScene, false, 0}},
        {"print-state", {K::PrintState, false, 0}},
        {"print-text", {K::PrintText, false, 0}},
        {"print-drawn", {K::PrintDrawn, false, 0}},
        {"resize", {K::Resize, false, 2}},
        {"modifier", {K::Modifier, true, 0}},
        {"ad-network", {K::AdNetwork, true, 0}},
    };
    return shapes;
}

bool ParseNumber(const std::string& word, double& out) {
    // Plain decimals only: strtod would also take hex ("0x10"), "inf" and "nan".
    if (word.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    // An empty word leaves end on the terminator, so it needs its own test. "1.2.3" stops strtod
    // at the second dot and "-" converts nothing, so both leave *end non-zero. "1e999" overflows
    // to infinity, which isfinite turns away.
    return !word.empty() && *end == '\0' && std::isfinite(out);
}

bool IsPhase(const std::string& word) {
    return word == "began" || word == "moved" || word == "ended" || word == "cancelled";
}

// The runner takes counts and fingers as int, coordinates as float and durations as a whole
// number of frames; a number beyond what those hold is out of range, not undefined.
constexpr double kMaxCount = std::numeric_limits<int>::max();
constexpr double kMaxCoordinate = std::numeric_limits<float>::max();
// At 60 frames a second this comes to 6e10 frames, more than an int holds but well within the long
// long the runner counts in.
constexpr double kMaxSeconds = 1e9;
// A screen side: more than any display, small enough for every pixel buffer.
constexpr double kMaxScreenSide = 16384;

// The floor test rejects fractions: 2.5 fails, while 2, 2.0 and 2e0 all pass as the same value.
bool Count(double v) { return v >= 0 && v <= kMaxCount && v == std::floor(v); }
bool Coordinate(double v) { return std::fabs(v) <= kMaxCoordinate; }
bool Duration(double v) { return v >= 0 && v <= kMaxSeconds; }
bool ScreenSide(double v) { return v >= 1 && v <= kMaxScreenSide && v == std::floor(v); }

// Indexes the numbers without looking at their count, so it may be called only after ParseScript
// has matched the word count to the command's shape. Kinds without numbers fall to the default.
bool NumbersInRange(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    const auto& n = c.numbers;
    switch (c.kind) {
        case K::Wait:
        case K::WaitFor:
            return Duration(n[0]);
        case K::Frames:
            return Count(n[0]);
        case K::Touch:
            return Count(n[0]) && Coordinate(n[1]) && Coordinate(n[2]);
        case K::Tap:
            return Coordinate(n[0]) && Coordinate(n[1]);
        case K::Drag:
            return Count(n[0]) && Coordinate(n[1]) && Coordinate(n[2]) && Coordinate(n[3]) &&
                   Coordinate(n[4]) && Duration(n[5]);
        case K::DragObject:
            return Coordinate(n[0]) && Coordinate(n[1]) && Duration(n[2]);
        case K::Resize:
            return ScreenSide(n[0]) && ScreenSide(n[1]);
        default:
            return true;
    }
}

}  // namespace

std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, ScriptError& error) {
    std::vector<ScriptCommand> commands;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    // Reads lineNumber at the moment of failure, and its nullopt becomes the empty result of
    // ParseScript. Commands gathered from earlier lines are dropped.
    auto fail = [&](const std::string& message) {
        error = {lineNumber, message};
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        // A NUL would cut the line short wherever it is read as C text (paths, file names).
        if (line.find('\0') != std::string::npos) return fail("a NUL byte in the line");
        // Cuts at the first '#' even inside a word, so "press A#1" is read as "press A" and a name
        // holding '#' cannot be written.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        // Splits on any run of whitespace with no quoting, so a name with a space counts as two
        // words and fails the count below. A carriage return before the line end disappears here
        // too.
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        auto shape = Shapes().find(w[0]);
        if (shape == Shapes().end()) return fail("unknown command \"" + w[0] + "\"");
        const Shape& s = shape->second;
        // The command word counts as well: "touch" gives 1 + 1 + 3 = 5 words, and the message
        // reports 5 - 1 = 4 arguments.
        size_t expected = 1 + (s.takesText ? 1 : 0) + static_cast<size_t>(s.numbers);
        if (w.size() != expected)
            return fail("\"" + w[0] + "\" takes " + std::to_string(expected - 1) + " arguments");
        ScriptCommand c;
        c.kind = s.kind;
        c.line = lineNumber;
        size_t next = 1;
        if (s.takesText) c.text = w[next++];
        // The words are checked here because the runner does not check them again: it would take
        // an unknown phase for a release.
        if (c.kind == ScriptCommand::Kind::Touch && !IsPhase(c.text))
            return fail("unknown touch phase \"" + c.text + "\"");
        if (c.kind == ScriptCommand::Kind::Modifier && c.text != "down" && c.text != "up")
            return fail("\"modifier\" takes down or up");
        if (c.kind == ScriptCommand::Kind::AdNetwork && c.text != "fill" && c.text != "no-fill" &&
            c.text != "fail-next")
            return fail("\"ad-network\" takes fill, no-fill or fail-next");
        for (; next < w.size(); ++next) {
            double v = 0;
            if (!ParseNumber(w[next], v)) return fail("bad number \"" + w[next] + "\"");
            c.numbers.push_back(v);
        }
        if (!NumbersInRange(c)) return fail("number out of range");
        commands.push_back(std::move(c));
    }
    // A text with only blank lines and comments gives an empty list, which is a success and
    // differs from nullopt.
    return commands;
}

}  // namespace wd::app
