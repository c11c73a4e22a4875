/*
 * Turns argv into an Options value, or into one message for the user at the first thing it cannot
 * accept. ParseOptions lets getopt_long match the words against kLongOptions and passes each id
 * with its text to Apply, which fills the fields, numbers going through the strict parsers at the
 * top. What depends on two options together is checked after the loop, so their order on the
 * command line does not matter. getopt's state is global, so two parses must not run at once.
 */
#include "app/Options.h"

#include <getopt.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

namespace wd::app {

namespace {

// Screens larger than this are no phone and no monitor; it also keeps X + W of a safe area far
// from any overflow.
constexpr long long kMaxScreenSide = 16384;

/// Plain decimal digits only, no sign, no spaces, no hex: a number a person typed, in [0, max].
bool ParseWhole(const std::string& text, unsigned long long max, unsigned long long& out) {
    // Twenty digits is the length of the largest 64-bit value, 18446744073709551615. Longer text
    // is refused even if leading zeros alone make it long.
    if (text.empty() || text.size() > 20) return false;
    unsigned long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        unsigned digit = static_cast<unsigned>(c - '0');
        // Tested before multiplying, so that v can never wrap. With max 16384 and v 1638, a digit
        // 4 gives (16384 - 4) / 10 = 1638 and passes, while a 5 gives 1637 and is refused. This
        // needs max to be at least 9, or max - digit would itself wrap.
        if (v > (max - digit) / 10) return false;
        v = v * 10 + digit;
    }
    // Written on success alone, so a refused text leaves the caller's value as it was.
    out = v;
    return true;
}

bool ParseInt(const std::string& text, long long max, long long& out) {
    unsigned long long v = 0;
    // max must not be negative: the cast would turn it into a huge limit.
    if (!ParseWhole(text, static_cast<unsigned long long>(max), v)) return false;
    out = static_cast<long long>(v);
    return true;
}

/// Splits `text` at each `separator` into exactly `count` whole numbers in [0, max].
bool ParseList(const std::string& text, char separator, size_t count, long long max,
               std::vector<int>& out) {
    out.clear();
    size_t start = 0;
    while (true) {
        // An empty piece is refused by ParseWhole, so "540x" and "x960" fail here, while
        // "540x960x2" parses as three numbers and fails on the count at the end.
        size_t end = text.find(separator, start);
        long long v = 0;
        if (!ParseInt(
                text.substr(start, end == std::string::npos ? std::string::npos : end - start), max,
                v))
            return false;
        // The cast keeps the value as long as max fits an int, as kMaxScreenSide does.
        out.push_back(static_cast<int>(v));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out.size() == count;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    std::vector<int> n;
    // ParseList comes first because n[0] and n[1] exist for certain only once it has returned
    // true.
    if (!ParseList(text, 'x', 2, kMaxScreenSide, n) || n[0] == 0 || n[1] == 0) return false;
    w = n[0];
    h = n[1];
    return true;
}

bool ParseRect(const std::string& text, int& x, int& y, int& w, int& h) {
    std::vector<int> n;
    // A corner at 0 is fine, but an area without width or height is refused.
    if (!ParseList(text, ',', 4, kMaxScreenSide, n) || n[2] == 0 || n[3] == 0) return false;
    x = n[0];
    y = n[1];
    w = n[2];
    h = n[3];
    return true;
}

// Ids start above the range of a char, so that none can be mistaken for the 'h', '?' or ':' that
// getopt_long also returns.
enum OptionId {
    kSaveDir = 256,
    kHeadless,
    kFrames,
    kScript,
    kSeed,
    kLang,
    kScreen,
    kSafeArea,
    kSkipBoot,
    kMouse,
    kPrintPrefs,
    kHelp,
    kVersion,
};

// With a null flag pointer getopt_long returns the id in the last column. The entry of nulls marks
// the end of the table and must stay last.
const option kLongOptions[] = {
    {"save-dir", required_argument, nullptr, kSaveDir},
    {"headless", no_argument, nullptr, kHeadless},
    {"frames", required_argument, nullptr, kFrames},
    {"script", required_argument, nullptr, kScript},
    {"seed", required_argument, nullptr, kSeed},
    {"lang", required_argument, nullptr, kLang},
    {"screen", required_argument, nullptr, kScreen},
    {"safe-area", required_argument, nullptr, kSafeArea},
    {"skip-boot", no_argument, nullptr, kSkipBoot},
    {"mouse", no_argument, nullptr, kMouse},
    {"print-prefs", no_argument, nullptr, kPrintPrefs},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

/// Stores one option's value; false when the value is not one the option takes.
bool Apply(Options& o, int id, const std::string& v) {
    // A field may already be changed when false is returned, as seedGiven is for a bad seed;
    // ParseOptions then drops the whole Options. An option given twice keeps its last value.
    switch (id) {
        case kSaveDir:
            o.saveDir = v;
            return !v.empty();
        case kFrames:
            // No sign is accepted, so the default of -1 cannot be typed, but 0 can.
            return ParseInt(v, LLONG_MAX, o.frames);
        case kScript:
            o.scriptPath = v;
            return !v.empty();
        case kSeed:
            o.seedGiven = true;
            return ParseWhole(v, UINT64_MAX, o.seed);
        case kLang:
            o.lang = v;
            return !v.empty();
        case kScreen:
            o.screenGiven = true;
            return ParseSize(v, o.screenWidth, o.screenHeight);
        case kSafeArea:
            o.safeAreaGiven = true;
            return ParseRect(v, o.safeX, o.safeY, o.safeW, o.safeH);
        case kHeadless:
            o.headless = true;
            return true;
        case kSkipBoot:
            o.skipBoot = true;
            return true;
        case kMouse:
            o.mouse = true;
            return true;
        case kPrintPrefs:
            o.printPrefs = true;
            return true;
        case 'h':
        case kHelp:
            // Just noted here: parsing goes on, so a bad option after --help still ends in an
            // error.
            o.help = true;
            return true;
        case kVersion:
            o.version = true;
            return true;
        default:
            return false;
    }
}

std::string NameOf(int id) {
    // getopt_long accepts unambiguous abbreviations, so the full name comes from the table: a bad
    // value for --fra is reported under --frames.
    for (const option& opt : kLongOptions)
        if (opt.name && opt.val == id) return std::string("--") + opt.name;
    return "-h";
}

}  // namespace

std::string VersionText() { return std::string("whiskerdrift ") + WD_VERSION + "\n"; }

std::string UsageText() {
    // Written by hand, apart from the table: a new option needs an id, a row in kLongOptions, a
    // case in Apply and a line here. The screen size shown repeats the defaults in Options.
    return "usage: whiskerdrift [options]   (--opt VALUE and --opt=VALUE alike)\n"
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
           "  --version             print the version\n"
           "  --help                show this text\n"
           "On a desktop without touch the mouse is one finger; hold Shift while pressing the\n"
           "button for a second finger mirrored through the centre of the field (two-finger\n"
           "play). Scripts hold it with the line `modifier down` (and let go with `modifier "
           "up`).\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    // getopt keeps its place in globals: start afresh (glibc's optind = 0), let it print
    // nothing (the caller shows our message with the usage), and stop at the first word
    // that is no option ('+') so that a stray word is refused rather than skipped.
    optind = 0;
    opterr = 0;
    for (;;) {
        int longIndex = -1;
        int id = getopt_long(argc, argv, "+:h", kLongOptions, &longIndex);
        if (id == -1) break;
        const std::string arg = argv[optind - 1] ? argv[optind - 1] : "";
        if (id == '?') {
            error = "unknown option " +
                    (optopt != 0 ? std::string("-") + static_cast<char>(optopt) : arg);
            return std::nullopt;
        }
        // The leading ':' in the option string, after the '+', makes getopt_long report a missing
        // value this way instead of as '?'. It has already stepped past the option, so for a final
        // "--frames" arg holds that very word.
        if (id == ':') {
            error = "option " + arg + " needs a value";
            return std::nullopt;
        }
        // optarg is null for an option that takes no value, and a std::string must not be built
        // from null.
        const std::string value = optarg ? optarg : "";
        if (!Apply(o, id, value)) {
            error = "bad value for " + NameOf(id) + ": " + value;
            return std::nullopt;
        }
    }
    // getopt_long stopped before the end, at a stray word or just after a bare "--"; either way
    // the first word left over is refused.
    if (optind < argc) {
        error = std::string("unexpected argument ") + argv[optind];
        return std::nullopt;
    }
    // Waits for the final screen size, since --screen may follow --safe-area. An area of
    // 0,0,600,960 is refused on the default 540x960 but accepted with --screen 600x960.
    if (o.safeAreaGiven &&
        (o.safeX + o.safeW > o.screenWidth || o.safeY + o.safeH > o.screenHeight)) {
        error = "--safe-area lies outside the screen";
        return std::nullopt;
    }
    return o;
}

}  // namespace wd::app
