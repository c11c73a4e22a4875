// The command-line parser on any words. A refused command line says why; an accepted one holds
// only values the game can run with: a screen of sane size, a safe area inside it, a
// non-negative frame count.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Options.h"
#include "fuzz/FuzzCheck.h"

using wd::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Words are separated by NUL, as the kernel hands them to main().
    std::vector<std::string> words{"whiskerdrift"};
    words.emplace_back();
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back() += static_cast<char>(data[i]);
    }
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    std::string error;
    const auto options = wd::app::ParseOptions(static_cast<int>(words.size()), argv.data(), error);
    if (!options) {
        Require(!error.empty(), "a refused command line says why");
        return 0;
    }
    const wd::app::Options& o = *options;
    Require(o.screenWidth > 0 && o.screenHeight > 0 && o.screenWidth <= 16384 &&
                o.screenHeight <= 16384,
            "the screen has a sane size");
    Require(o.frames >= -1, "the frame count is a count");
    if (o.safeAreaGiven) {
        Require(o.safeX >= 0 && o.safeY >= 0 && o.safeW > 0 && o.safeH > 0,
                "the safe area is a rectangle");
        Require(o.safeX + o.safeW <= o.screenWidth && o.safeY + o.safeH <= o.screenHeight,
                "the safe area lies inside the screen");
    }
    return 0;
}
