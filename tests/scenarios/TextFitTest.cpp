// Every text the player reads fits its box on the phone and tablet shapes people hold, in
// both languages: each screen is drawn, then the game lists how each text was laid out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

struct Shape {
    const char* screen;
    const char* safeArea;  // "" for the whole screen
};

// Screens reached from a first launch; each is drawn and its texts listed.
const char* const kScreens =
    "wait-for ControlSequence/CanvasUI/SafeArea/TitleScreen 10\nwait 1\nscreenshot "
    "title.png\nprint-text\n"
    "press StartButton\nwait 1\nscreenshot howto.png\nprint-text\n"
    "press OkButton\nwait-for Balloon/* 10\nwait 1\n"
    "press CollectionButton\nwait 1\nscreenshot collection.png\nprint-text\n"
    "press Cellneko_orange_tabby\nwait 1\nscreenshot detail.png\nprint-text\n"
    "press Detail\nwait 1\npress Cellneko_siamese_point\nwait 1\nscreenshot lock.png\nprint-text\n"
    "press Lock\nwait 1\npress BackButton\nwait 1\n"
    "press SettingsButton\nwait 1\nscreenshot settings.png\nprint-text\n"
    "press ResetButton\nwait 1\nscreenshot reset.png\nprint-text\n";

/// The lines of each text-begin ... text-end listing, one listing a screen.
std::vector<std::vector<std::string>> TextListings(const std::string& out) {
    std::vector<std::vector<std::string>> listings;
    std::istringstream lines(out);
    std::string line;
    bool inside = false;
    while (std::getline(lines, line)) {
        if (line == "text-begin") {
            listings.emplace_back();
            inside = true;
        } else if (line == "text-end") {
            inside = false;
        } else if (inside) {
            listings.back().push_back(line);
        }
    }
    return listings;
}

class TextFit : public ::testing::TestWithParam<std::tuple<Shape, const char*>> {};

TEST_P(TextFit, EveryTextFitsItsBoxOnEveryScreen) {
    const auto& [shape, lang] = GetParam();
    GameRun game;
    std::vector<std::string> args = {"--seed", "3", "--lang", lang, "--screen", shape.screen};
    if (*shape.safeArea) {
        args.push_back("--safe-area");
        args.push_back(shape.safeArea);
    }
    const GameResult run = game.RunScript(kScreens, args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto listings = TextListings(run.out);
    ASSERT_EQ(listings.size(), 7u) << run.out;
    for (const auto& listing : listings) {
        // Every screen has words on it: an empty listing would make this test blind.
        EXPECT_FALSE(listing.empty());
        for (const std::string& text : listing)
            EXPECT_EQ(text.find(" overflows "), std::string::npos)
                << shape.screen << " " << lang << ": " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    PhonesAndTablets, TextFit,
    ::testing::Combine(::testing::Values(Shape{"1080x1920", ""},
                                         Shape{"1080x2400", "0,0,1080,2280"},
                                         Shape{"1170x2532", ""}, Shape{"768x1024", ""},
                                         Shape{"1536x2048", ""}, Shape{"1920x1080", ""}),
                       ::testing::Values("en", "ja")),
    [](const ::testing::TestParamInfo<TextFit::ParamType>& param) {
        std::string name =
            std::string(std::get<0>(param.param).screen) + "_" + std::get<1>(param.param);
        return name;
    });

}  // namespace
}  // namespace wd::scenarios
