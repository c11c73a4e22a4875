// Escape and the wheel on the real game's screens: each key acts through the button a player
// would tap, and the wheel moves the collection list.
#include <gtest/gtest.h>

#include <sstream>

#include "app/AutomationHost.h"
#include "app/DesktopControls.h"
#include "app/ScriptRunner.h"
#include "app/Services.h"
#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/SaveFolder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiAutomation.h"
#include "tests/support/TempFolder.h"

namespace wd::app {
namespace {

/// The whole game as the window runs it, headless, on a fresh save.
class Game {
public:
    // The options are filled in before SetUpEngine reads them, and the scene starts on an engine
    // already set up. The save folder is new for each Game, so Start leads to the how-to dialog,
    // as on a first launch.
    Game() : save_(folder_.Path()) {
        options_.headless = true;
        options_.saveDir = folder_.Path().string();
        SetUpEngine(engine, options_, save_, WD_ASSET_DIR);
        engine.StartScene(content::kPlaySceneName);
    }

    // Runs a script on this game's engine, so each call goes on from where the last one left it.
    // The ASSERTs return from Play alone: after a failure here the calling test still runs its
    // next lines.
    void Play(const std::string& script) {
        ScriptError error;
        auto commands = ParseScript(script, error);
        ASSERT_TRUE(commands) << error.message;
        std::ostringstream out;
        ASSERT_EQ(ScriptRunner(MakeScriptHost(engine, options_, out), *commands).Run(), 0)
            << script;
    }

    // The first ScrollView the visit meets, or null where the scene has none. The visitor returns
    // true to go on looking and false once it has one.
    ScrollView* List() {
        ScrollView* list = nullptr;
        engine.activeScene()->Visit([&](SceneObject& o) {
            if (!list) list = o.GetComponent<ScrollView>();
            return list == nullptr;
        });
        return list;
    }

    // The order of these members matters: the save opens on the folder's path and the engine is
    // set up with the save, so the engine is destroyed first and the folder last.
    test::TempFolder folder_;
    SaveFolder save_;
    Options options_;
    Engine engine;
};

const char* kToField =
    "wait-for StartButton 2\npress StartButton\nwait-for OkButton 2\npress OkButton\nwait 1\n";

TEST(DesktopControls, EscapeClosesTheTopScreenThroughItsOwnButton) {
    struct Case {
        const char* reach;
        const char* shown;
        const char* afterEscape;
        /// A button of a panel over the screen that Escape closes: gone afterwards.
        const char* closes = nullptr;
    } cases[] = {
        {"wait-for StartButton 2\npress StartButton\nwait-for OkButton 2\nwait 0.5\n", "Dialog",
         "Game"},
        {"press CollectionButton\nwait 1\n", "Collection", "Game"},
        {"press SettingsButton\nwait 1\n", "Settings", "Game"},
        {"press CollectionButton\nwait 1\npress Cellneko_orange_tabby\nwait 1\n", "Detail",
         "Collection"},
        {"press CollectionButton\nwait 1\npress Cellneko_siamese_point\nwait 1\n", "Detail",
         "Collection"},
        {"press SettingsButton\nwait 1\npress CreditsButton\nwait 1\n", "Settings", "Settings",
         "CreditsCloseButton"},
    };
    for (const Case& c : cases) {
        Game game;
        // The dialog case starts on the title and presses Start in its own script; the others must
        // first get past the title and the dialog.
        if (std::string(c.shown) != "Dialog") game.Play(kToField);
        game.Play(c.reach);
        ASSERT_EQ(FlowStateName(game.engine), c.shown);
        // The credits case is in the state Settings both before and after, so the state name
        // cannot show that Escape did anything. Its close button, there before and gone
        // afterwards, does. Cases that name no button pass this check.
        const bool shownBefore = !c.closes || UiAutomation::FindButton(game.engine, c.closes);
        ASSERT_TRUE(shownBefore) << c.closes;
        bool asked = false;
        // The callback notes that it was asked and would agree to quit. GoBack returns true while
        // the game is to go on.
        EXPECT_TRUE(GoBack(game.engine, [&] { return asked = true; })) << c.shown;
        EXPECT_FALSE(asked) << "only the title asks to quit";
        game.Play("wait 1\n");
        EXPECT_EQ(FlowStateName(game.engine), c.afterEscape) << "from " << c.shown;
        const bool goneAfter = !c.closes || !UiAutomation::FindButton(game.engine, c.closes);
        EXPECT_TRUE(goneAfter) << c.closes << " is still shown";
    }
}

TEST(DesktopControls, EscapeOnTheTitleAsksAndQuitsOnlyOnYes) {
    Game game;
    game.Play("wait-for StartButton 2\n");
    ASSERT_EQ(FlowStateName(game.engine), "Title");
    int asked = 0;
    // The comma counts the question, then gives the answer: after a no GoBack returns true, after
    // a yes false.
    EXPECT_TRUE(GoBack(game.engine, [&] { return ++asked, false; })) << "the player chose to stay";
    EXPECT_FALSE(GoBack(game.engine, [&] { return ++asked, true; }));
    EXPECT_EQ(asked, 2);
    game.Play("wait 0.5\n");
    EXPECT_EQ(FlowStateName(game.engine), "Title");
}

/// Where the list's first cell shows: a point over the list.
Vec2 OverTheList(Engine& engine) {
    Vec2 point;
    std::string whyNot;
    EXPECT_TRUE(UiAutomation::PrepareTap(engine, "Cellneko_orange_tabby", point, whyNot)) << whyNot;
    return point;
}

TEST(DesktopControls, TheWheelScrollsTheCollectionListBothWays) {
    Game game;
    game.Play(std::string(kToField) + "press CollectionButton\nwait 1\n");
    ScrollView* list = game.List();
    ASSERT_NE(list, nullptr);
    const Vec2 pointer = OverTheList(game.engine);
    ASSERT_FLOAT_EQ(list->verticalNormalizedPosition(), 1.0f) << "the list opens at the top";
    ScrollLists(game.engine, -2, pointer);
    const float down = list->verticalNormalizedPosition();
    EXPECT_LT(down, 1.0f);
    game.Play("wait 0.5\n");
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), down) << "a wheel notch does not glide on";
    ScrollLists(game.engine, 1, pointer);
    EXPECT_GT(list->verticalNormalizedPosition(), down);
    // Far more notches than the list was moved down, so the position has to be held at 1.
    ScrollLists(game.engine, 50, pointer);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1.0f) << "it stops at the top";
}

// A panel over the list takes every tap, so that nothing behind it moves: the wheel moved the
// list under it all the same. The wheel scrolls the list under the pointer, as a finger would.
TEST(DesktopControls, TheWheelLeavesTheListAloneUnderAPanelAndOffIt) {
    Game game;
    game.Play(std::string(kToField) + "press CollectionButton\nwait 1\n");
    ScrollView* list = game.List();
    ASSERT_NE(list, nullptr);
    const Vec2 pointer = OverTheList(game.engine);
    // Downwards on purpose: the list is at its top, where a scroll up would change nothing even if
    // it reached the list.
    ScrollLists(game.engine, -1, {270, 900});
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1.0f) << "off the list, on its title";

    game.Play("press Cellneko_orange_tabby\nwait 1\n");
    ASSERT_EQ(FlowStateName(game.engine), "Detail");
    // The pointer was taken before the panel opened, so the same spot now has the panel above the
    // list.
    ScrollLists(game.engine, -2, pointer);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1.0f) << "the list moved under the panel";
}

}  // namespace
}  // namespace wd::app
