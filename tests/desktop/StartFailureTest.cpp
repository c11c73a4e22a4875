// Started from the desktop's launcher, the game has no terminal: when it cannot start, it says
// why in a box on the screen, and ends once the player has read it. A second game on the save
// of one already open is refused that way and leaves the first one playing.
#include <fstream>

#include "tests/desktop/RealWindow.h"

namespace wd::desktop {
namespace {

class StartFailure : public RealWindow {
protected:
    /// Waits (at most 20 s) for a box titled as the game. SDL names its boxes in a text type
    /// xdotool's search does not read, so they are looked for among the window manager's
    /// clients.
    std::string WaitForBox() const {
        for (int i = 0; i < 100; ++i) {
            std::istringstream clients(Xprop({"-root", "_NET_CLIENT_LIST"}));
            for (std::string word; clients >> word;) {
                if (word.rfind("0x", 0) != 0) continue;
                if (word.back() == ',') word.pop_back();
                const std::string about =
                    Xprop({"-id", word, "_NET_WM_NAME", "_NET_WM_WINDOW_TYPE"});
                if (about.find("\"Whisker Drift\"") != std::string::npos &&
                    about.find("_NET_WM_WINDOW_TYPE_DIALOG") != std::string::npos)
                    return word;
            }
            std::this_thread::sleep_for(200ms);
        }
        return {};
    }

    std::string Xprop(std::vector<std::string> args) const {
        args.insert(args.begin(), "xprop");
        return RunProcess({args, Env(), {}, {}, {}}, 15).out;
    }

    /// The installed game started from a launcher on the save: no options of its own.
    std::unique_ptr<Process> Launch(const std::string& name) const {
        return std::make_unique<Process>(
            ProcessSpec{{Binary().string(), "--save-dir", save_.string()},
                        Env(),
                        work_.Path(),
                        work_ / (name + ".out"),
                        work_ / (name + ".err")});
    }

    /// The game told why it did not start in a box, waited for it, and ended with exit code 2
    /// once the box was closed with Return.
    void ExpectToldInABox(Process& game, const std::string& why) const {
        const std::string box = WaitForBox();
        ASSERT_FALSE(box.empty()) << "no box says why the game did not start\n"
                                  << ReadFile(work_ / "refused.err");
        std::this_thread::sleep_for(500ms);
        EXPECT_FALSE(game.Wait(0)) << "the game ended before the box was read";
        Xdotool({"windowactivate", "--sync", box, "key", "Return"});
        const auto code = game.Wait(30);
        ASSERT_TRUE(code) << "closing the box did not end the game";
        EXPECT_EQ(*code, 2);
        EXPECT_NE(ReadFile(work_ / "refused.err").find(why), std::string::npos)
            << ReadFile(work_ / "refused.err");
    }
};

TEST_F(StartFailure, ASecondGameOnAnOpenSaveSaysSoInABoxAndTheFirstPlaysOn) {
    auto first = Launch("first");
    const std::string window = FindWindow();
    ASSERT_FALSE(window.empty()) << ReadFile(work_ / "first.err");
    for (int i = 0; i < 150 && CatsSaved() == 0; ++i) std::this_thread::sleep_for(100ms);
    const std::string saved = Store("SELECT key, value FROM prefs ORDER BY key;");

    auto second = Launch("refused");
    ExpectToldInABox(*second, "is in use by another Whisker Drift");
    EXPECT_EQ(Store("SELECT key, value FROM prefs ORDER BY key;"), saved);
    EXPECT_FALSE(first->Wait(0)) << "the first game ended with the second";
    Xdotool({"windowactivate", "--sync", window, "key", "alt+F4"});
    const auto code = first->Wait(30);
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, 0);
}

TEST_F(StartFailure, ASaveFolderThatCannotBeMadeIsToldInABox) {
    std::ofstream(save_) << "a file where the save folder goes\n";
    auto game = Launch("refused");
    ExpectToldInABox(*game, "cannot create it");
}

}  // namespace
}  // namespace wd::desktop
