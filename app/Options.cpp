#include "app/Options.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

namespace wd::app {

namespace {

bool ParseInt(const std::string& text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0') return false;
    out = v;
    return true;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    int n = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%dx%d%n%c", &w, &h, &n, &tail) != 2) return false;
    return w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

bool ParseRect(const std::string& text, int& x, int& y, int& w, int& h) {
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d%c", &x, &y, &w, &h, &tail) != 4) return false;
    return x >= 0 && y >= 0 && w > 0 && h > 0;
}

}  // namespace

std::string UsageText() {
    return "usage: whiskerdrift [options]\n"
           "  --save-dir DIR        the save folder (default $XDG_DATA_HOME/whiskerdrift,\n"
           "                        else ~/.local/share/whiskerdrift)\n"
           "  --headless            no window and no audio device\n"
           "  --frames N            run N frames, then quit\n"
           "  --script FILE         run an automation script, then quit\n"
           "  --seed N              seed all randomness\n"
           "  --lang CODE           the system language the game sees (ja, en, fr ...)\n"
           "  --screen WxH          screen size in pixels (default 540x960)\n"
           "  --safe-area X,Y,W,H   safe area in pixels, origin bottom-left\n"
           "  --skip-boot           start in the play scene instead of the boot logo\n"
           "  --mouse               script gestures arrive as the mouse, not as touches\n"
           "  --print-prefs         at the end, print every preference as key=value\n"
           "  --help                show this text\n"
           "On a desktop without touch the mouse is one finger; hold Shift while pressing the\n"
           "button for a second finger mirrored through the centre of the field (two-finger\n"
           "play). Scripts hold it with the line `modifier down` (and let go with `modifier up`).\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    using Setter = std::function<bool(const std::string&)>;
    const std::map<std::string, Setter> withValue = {
        {"--save-dir", [&](const std::string& v) { o.saveDir = v; return !v.empty(); }},
        {"--frames", [&](const std::string& v) { return ParseInt(v, o.frames) && o.frames >= 0; }},
        {"--script", [&](const std::string& v) { o.scriptPath = v; return !v.empty(); }},
        {"--seed",
         [&](const std::string& v) {
             long long s = 0;
             if (!ParseInt(v, s) || s < 0) return false;
             o.seed = static_cast<unsigned long long>(s);
             o.seedGiven = true;
             return true;
         }},
        {"--lang", [&](const std::string& v) { o.lang = v; return !v.empty(); }},
        {"--screen", [&](const std::string& v) { return ParseSize(v, o.screenWidth, o.screenHeight); }},
        {"--safe-area",
         [&](const std::string& v) {
             o.safeAreaGiven = true;
             return ParseRect(v, o.safeX, o.safeY, o.safeW, o.safeH);
         }},
    };
    const std::map<std::string, bool*> flags = {
        {"--headless", &o.headless}, {"--skip-boot", &o.skipBoot}, {"--mouse", &o.mouse},
        {"--print-prefs", &o.printPrefs}, {"--help", &o.help}, {"-h", &o.help},
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (auto f = flags.find(arg); f != flags.end()) {
            *f->second = true;
            continue;
        }
        auto s = withValue.find(arg);
        if (s == withValue.end()) {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            error = "option " + arg + " needs a value";
            return std::nullopt;
        }
        std::string value = argv[++i];
        if (!s->second(value)) {
            error = "bad value for " + arg + ": " + value;
            return std::nullopt;
        }
    }
    if (o.safeAreaGiven && (o.safeX + o.safeW > o.screenWidth || o.safeY + o.safeH > o.screenHeight)) {
        error = "--safe-area lies outside the screen";
        return std::nullopt;
    }
    return o;
}

}  // namespace wd::app
