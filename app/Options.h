#pragma once
// The command line of whiskerdrift: one binary plays in a window and runs headless scripts.
#include <optional>
#include <string>

namespace wd::app {

struct Options {
    std::string saveDir;  // empty: the default save folder
    bool headless = false;
    long long frames = -1;  // -1: until the window closes or the script ends
    std::string scriptPath;
    unsigned long long seed = 0;
    bool seedGiven = false;
    std::string lang;                           // empty: the OS locale
    int screenWidth = 540, screenHeight = 960;  // the window's preferred size too
    bool screenGiven = false;                   // a window of that size, not the remembered one
    bool safeAreaGiven = false;
    int safeX = 0, safeY = 0, safeW = 0, safeH = 0;
    bool skipBoot = false;
    bool mouse = false;
    bool printPrefs = false;
    bool help = false;
    bool version = false;
};

/// Parses argv (getopt_long: `--opt value` and `--opt=value` alike); on a bad option
/// returns nothing and sets `error` to a message for the user.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
/// The text of --help.
std::string UsageText();
/// The text of --version.
std::string VersionText();

}  // namespace wd::app
