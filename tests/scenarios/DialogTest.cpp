// The reset dialog and the rewarded-video balloon, watched and declined.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <regex>
#include <set>

#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

std::vector<std::string> KeysStartingWith(const std::map<std::string, std::string>& prefs,
                                          const std::string& prefix) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : prefs)
        if (key.rfind(prefix, 0) == 0) keys.push_back(key);
    return keys;
}

TEST(Dialog, ResetLeavesTheThreeDefaultCatsReportsTheCountsAndGoesToTheTitle) {
    GameRun game;
    // A burst balloon first, so that there is more than the defaults to reset.
    GameResult run = game.RunScript(
        std::string(kFirstLaunchToField) +
            "wait-for Balloon/* 5\nwait 2\ntap-object Balloon/*\nwait 1\nprint-prefs\n"
            "press SettingsButton\nwait 0.5\nprint-state\n"
            "press ResetButton\nwait 0.5\nprint-state\n"
            "press YesButton\nwait 1\nprint-state\nprint-scene\nprint-prefs\n",
        {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.prefDumps.size(), 2u);
    ASSERT_GT(KeysStartingWith(run.prefDumps[0], "ParamNeko").size(), 3u);
    EXPECT_EQ(run.states.back(), "Title");

    auto cats = KeysStartingWith(run.prefs, "ParamNeko");
    ASSERT_EQ(cats.size(), 3u);
    for (const std::string& key : cats)
        EXPECT_TRUE(std::regex_match(
            run.prefs[key], std::regex("neko_orange_tabby,(0\\.5|0\\.75),(1|1\\.2),0,0,0")))
            << key << "=" << run.prefs[key];
    EXPECT_TRUE(KeysStartingWith(run.prefs, "ParamItem").empty());
    // What the player collected stays.
    for (const std::string& key : KeysStartingWith(run.prefDumps[0], "GetCount"))
        EXPECT_EQ(run.prefs[key], run.prefDumps[0][key]) << key;
    EXPECT_EQ(run.scenes.at(0).ChildrenOf("Folders/Neko").size(), 3u);

    auto reports = game.AnalyticsLines();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[1].find("\"LaunchData\""), std::string::npos);
    for (const char* count : {"\"Neko\":3", "\"OtherAnimal\":0", "\"Accessory\":0", "\"Item\":0"})
        EXPECT_NE(reports[1].find(count), std::string::npos) << count << " in " << reports[1];
}

/// Whether a balloon still flies at the height of `marked` (later balloons come at other
/// heights: never twice in a row at the same start position).
bool StillThere(const SceneDump& scene, const SceneNode& marked) {
    for (const SceneNode* b : scene.ChildrenOf("Folders/Balloon"))
        if (std::fabs(b->y - marked.y) < 0.5f) return true;
    return false;
}

/// A balloon template's catalogue id: BalloonToraOrange is balloon_tora_orange.
std::string CatalogueIdOf(const std::string& templateName) {
    std::string id;
    for (char c : templateName) {
        if (std::isupper(static_cast<unsigned char>(c))) {
            if (!id.empty()) id += '_';
            id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            id += c;
        }
    }
    return id;
}

/// Seed 13 gives the second balloon a passenger of a kind with no collection number,
/// which marks it for a rewarded video. The script lets it drift into view, lets it go and
/// answers the question it asks with `answer`.
std::string ReleaseVideoBalloon(const std::string& answer, const std::string& thenWithTheAd) {
    return std::string(kFirstLaunchToField) +
           "wait-for Balloon/*/MarkVideo 13\nprint-scene\nwait 3\ntap-object Balloon/*\nwait "
           "0.5\nprint-state\n"
           "print-scene\npress " +
           answer + "\nwait 0.5\n" + thenWithTheAd +
           "wait 1.5\nprint-state\nprint-scene\nprint-prefs\n";
}

TEST(Dialog, AVideoWatchedToTheEndBurstsTheBalloon) {
    GameRun game;
    // The simulated network readies a video in 1 s and plays it for 5 s.
    GameResult run =
        game.RunScript(ReleaseVideoBalloon("YesButton", "wait 7\npress AdCloseButton\n"),
                       {"--skip-boot", "--seed", "13"});
    ASSERT_EQ(run.exitCode, 0) << run.err << "\n(the seed no longer brings a video balloon first?)";
    EXPECT_EQ(run.states, (std::vector<std::string>{"Reward", "Game"}));
    EXPECT_EQ(run.prefs["MovieSuccessCount"], "1");
    EXPECT_EQ(run.prefs.count("MovieFailedCount"), 0u);

    // Burst: counted, its cats saved, among them the kind that only videos bring.
    const SceneNode* balloon = run.scenes.at(0).Find("Balloon/*");
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(run.prefs["GetCount" + CatalogueIdOf(balloon->name)], "1") << balloon->name;
    const std::set<std::string> videoKinds = {"neko_rainbow", "neko_galaxy", "neko_gold"};
    int videoCats = 0;
    auto cats = KeysStartingWith(run.prefs, "ParamNeko");
    EXPECT_GT(cats.size(), 3u);
    for (const std::string& key : cats)
        videoCats += videoKinds.count(run.prefs[key].substr(0, run.prefs[key].find(',')));
    EXPECT_GE(videoCats, 1);
    EXPECT_FALSE(StillThere(run.scenes.at(2), *balloon));
}

TEST(Dialog, AVideoSkippedSaysWhatWasLostAndTakesTheBalloonAway) {
    GameRun game;
    // The OK is MovieCancel's: what was lost is said before the balloon goes.
    GameResult run = game.RunScript(
        ReleaseVideoBalloon("YesButton",
                            "wait 2\npress AdCloseButton\nwait 0.5\nprint-scene\npress OkButton\n"),
        {"--skip-boot", "--seed", "13"});
    ASSERT_EQ(run.exitCode, 0) << run.err << "\n(the seed no longer brings a video balloon first?)";
    EXPECT_EQ(run.states, (std::vector<std::string>{"Reward", "Game"}));
    EXPECT_EQ(run.prefs["MovieFailedCount"], "1");
    EXPECT_EQ(run.prefs.count("MovieSuccessCount"), 0u);
    // Nothing met, nothing saved, the balloon gone with its passengers.
    EXPECT_TRUE(KeysStartingWith(run.prefs, "GetCount").empty());
    EXPECT_EQ(KeysStartingWith(run.prefs, "ParamNeko").size(), 3u);
    const SceneNode* balloon = run.scenes.at(0).Find("Balloon/*");
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(StillThere(run.scenes.at(2), *balloon)) << "gone before the player was told";
    EXPECT_NE(run.scenes.at(2).Find("DialogOk"), nullptr);
    EXPECT_FALSE(StillThere(run.scenes.at(3), *balloon));
    EXPECT_EQ(run.scenes[3].ChildrenOf("Folders/Neko").size(), 3u);
}

TEST(Dialog, AVideoBalloonAsksFirstAndNoLetsItDriftOnWithNoVideo) {
    GameRun game;
    GameResult run =
        game.RunScript(ReleaseVideoBalloon("NoButton", "print-scene\nwait 0.5\nprint-scene\n"),
                       {"--skip-boot", "--seed", "13"});
    ASSERT_EQ(run.exitCode, 0) << run.err << "\n(the seed no longer brings a video balloon first?)";
    // The question comes before any video.
    EXPECT_EQ(run.states.at(0), "Reward");
    EXPECT_NE(run.scenes.at(1).Find("DialogYesNo"), nullptr);
    EXPECT_EQ(run.scenes.at(1).Find("AdOverlay"), nullptr);
    EXPECT_EQ(run.states.back(), "Game");
    // No: no video, nothing counted, and the balloon drifts on, its mark still on.
    const SceneNode* before = run.scenes.at(2).Find("Balloon/*");
    const SceneNode* after = run.scenes.at(3).Find("Balloon/*");
    ASSERT_TRUE(before && after);
    EXPECT_EQ(run.scenes.at(2).Find("AdOverlay"), nullptr);
    EXPECT_NE(after->x, before->x);
    EXPECT_NE(run.scenes.at(3).Find("Balloon/*/MarkVideo"), nullptr);
    EXPECT_EQ(run.prefs.count("MovieSuccessCount"), 0u);
    EXPECT_EQ(run.prefs.count("MovieFailedCount"), 0u);
}

}  // namespace
}  // namespace wd::scenarios
