// Started from the desktop's launcher, the game has no terminal. Launched again on the save of
// a game already open (the launcher clicked twice, or while the game sits minimised), it brings
// that game forward and ends, leaving the save to it. When it cannot start for any other reason,
// it says why in a box on the screen, and ends once the player has read it.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "tests/desktop/RealWindow.h"

namespace wd::desktop {
namespace {

class StartFailure : public RealWindow {
protected:
    /// Waits (at most `seconds`) for a box titled as the game. SDL names its boxes in a text
    /// type xdotool's search does not read, so they are looked for among the window manager's
    /// clients.
    std::string WaitForBox(double seconds = 20) const {
        for (int i = 0; i < seconds * 5; ++i) {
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

    /// Whether the window shows on the screen (not minimised).
    bool Viewable(const std::string& window) const {
        const std::string info = RunProcess({{"xwininfo", "-id", window}, Env(), {}, {}, {}}).out;
        return info.find("Map State: IsViewable") != std::string::npos;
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
};

TEST_F(StartFailure, ALaunchOnTheSaveOfAnOpenGameBringsThatGameForwardAndEnds) {
    auto first = Launch("first");
    const std::string window = FindWindow();
    ASSERT_FALSE(window.empty()) << ReadFile(work_ / "first.err");
    for (int i = 0; i < 150 && CatsSaved() == 0; ++i) std::this_thread::sleep_for(100ms);
    const std::string saved = Store("SELECT key, value FROM prefs ORDER BY key;");
    const int pauses = Pauses();
    Xdotool({"windowminimize", "--sync", window});
    WaitForPause(pauses);
    ASSERT_FALSE(Viewable(window));

    auto second = Launch("second");
    const auto code = second->Wait(20);
    ASSERT_TRUE(code) << "the second launch waits for something";
    EXPECT_EQ(*code, 2);
    EXPECT_NE(ReadFile(work_ / "second.err").find("is in use by another Whisker Drift"),
              std::string::npos)
        << ReadFile(work_ / "second.err");
    bool forward = false;
    for (int i = 0; i < 50 && !(forward = Viewable(window)); ++i)
        std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(forward) << "the open game stays minimised";
    EXPECT_TRUE(WaitForBox(1).empty()) << "a box where the game came forward";
    EXPECT_EQ(Store("SELECT key, value FROM prefs ORDER BY key;"), saved);

    Xdotool({"windowactivate", "--sync", window, "key", "alt+F4"});
    const auto firstCode = first->Wait(30);
    ASSERT_TRUE(firstCode) << "the first game no longer answers";
    EXPECT_EQ(*firstCode, 0);
}

/// Holds the save's lock as a game would, the file naming `holder` (nothing when empty);
/// the descriptor to close to let go, or -1.
int HoldTheLock(const std::filesystem::path& save, const std::string& holder) {
    std::filesystem::create_directories(save);
    const int fd = ::open((save / "instance.lock").c_str(), O_RDWR | O_CREAT, 0644);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::write(fd, holder.data(), holder.size()) < 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

TEST_F(StartFailure, AGameThatCannotStartSaysWhyInABoxAndEndsOnceItIsRead) {
    // Another program of the player's, whose process number a lock file may name for a moment
    // after the game that wrote it ended.
    Process bystander(ProcessSpec{{"sleep", "120"}, {}, {}, {}, {}});
    struct Case {
        const char* what;
        std::function<int(const std::filesystem::path& save)> prepare;  // a file to keep open
        const char* why;
    } cases[] = {
        {"a file where the save folder goes",
         [](const std::filesystem::path& save) {
             std::ofstream(save) << "not a folder\n";
             return -1;
         },
         "cannot create it"},
        // There is no one to ask to come forward.
        {"a save held by a game that wrote no process number",
         [](const std::filesystem::path& save) { return HoldTheLock(save, ""); },
         "is in use by another Whisker Drift"},
        {"a save whose lock names another program",
         [&bystander](const std::filesystem::path& save) {
             return HoldTheLock(save, std::to_string(bystander.pid()) + "\n");
         },
         "is in use by another Whisker Drift"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(save_);
        const int kept = c.prepare(save_);
        auto game = Launch("refused");
        const std::string box = WaitForBox();
        EXPECT_FALSE(box.empty()) << c.what << ": no box says why\n"
                                  << ReadFile(work_ / "refused.err");
        if (!box.empty()) {
            std::this_thread::sleep_for(500ms);
            EXPECT_FALSE(game->Wait(0)) << c.what << ": it ended before the box was read";
            Xdotool({"windowactivate", "--sync", box, "key", "Return"});
        }
        const auto code = game->Wait(30);
        if (kept >= 0) ::close(kept);
        ASSERT_TRUE(code) << c.what << ": closing the box did not end the game";
        EXPECT_EQ(*code, 2) << c.what;
        EXPECT_NE(ReadFile(work_ / "refused.err").find(c.why), std::string::npos)
            << c.what << "\n"
            << ReadFile(work_ / "refused.err");
    }
    EXPECT_FALSE(bystander.Wait(0)) << "the other program was signalled and ended";
}

}  // namespace
}  // namespace wd::desktop
