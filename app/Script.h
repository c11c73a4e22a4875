#pragma once
// Automation scripts: one command a line, '#' starts a comment, screen coordinates in
// pixels with the origin bottom-left. Parsing is apart from running so that a bad script is
// rejected, with its line number, before the game starts.
#include <optional>
#include <string>
#include <vector>

namespace wd::app {

struct ScriptCommand {
    enum class Kind {
        Wait,        // wait SECONDS
        Frames,      // frames N
        Touch,       // touch began|moved|ended|cancelled FINGER X Y
        Tap,         // tap X Y
        Drag,        // drag FINGER X1 Y1 X2 Y2 SECONDS
        WaitFor,     // wait-for PATH SECONDS
        TapObject,   // tap-object PATH
        DragObject,  // drag-object PATH DX DY SECONDS
        Press,       // press NAME
        Screenshot,  // screenshot FILE
        PrintPrefs,  // print-prefs
        PrintScene,  // print-scene
        PrintState,  // print-state
        PrintText,   // print-text
        PrintDrawn,  // print-drawn
        Resize,      // resize WIDTH HEIGHT
        Modifier,    // modifier down|up
        AdNetwork,   // ad-network fill|no-fill|fail-next
        Max
    };
    Kind kind = Kind::Max;
    int line = 0;
    std::string text;  // PATH, NAME, FILE, the touch phase, or a modifier or ad-network word
    std::vector<double> numbers;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

/// Parses a whole script; on the first bad line returns nothing and fills `error`.
std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, ScriptError& error);

}  // namespace wd::app
