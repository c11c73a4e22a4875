// The installed game in a real X window (Xvfb with a window manager), played with the mouse
// through xdotool as a player would: a balloon held and let go bursts and its cats are
// saved; in the background or minimised it holds still; F11 and Alt+Enter switch full screen;
// closing the window ends the game with exit 0 and the store intact; the next launch opens
// where the window was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <sstream>
#include <thread>

#include "tests/desktop/InstalledGame.h"

namespace wd::desktop {
namespace {

using namespace std::chrono_literals;

struct Geometry {
    int x = 0, y = 0, w = 0, h = 0;
};

class RealWindow : public InstalledGame {
protected:
    void SetUp() override {
        InstalledGame::SetUp();
        for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "xmessage", "sqlite3"})
            if (!OnPath(tool))
                GTEST_SKIP() << tool << " is not installed (.ci/packages.txt has it)";
        // -displayfd picks a free display, so parallel tests never share one.
        xvfb_ = std::make_unique<Process>(ProcessSpec{
            {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
            {},
            {},
            work_ / "display",
            {}});
        for (int i = 0; i < 500 && display_.empty(); ++i) {
            const std::string text = ReadFile(work_ / "display");
            if (!text.empty() && text.back() == '\n')
                display_ = ":" + text.substr(0, text.size() - 1);
            std::this_thread::sleep_for(20ms);
        }
        ASSERT_FALSE(display_.empty()) << "Xvfb did not start";
        windowManager_ =
            std::make_unique<Process>(ProcessSpec{{"openbox", "--sm-disable"}, Env(), {}, {}, {}});
        std::this_thread::sleep_for(1s);
    }

    std::map<std::string, std::optional<std::string>> Env() const {
        auto env = DesktopEnv();
        env["DISPLAY"] = display_;
        return env;
    }

    std::unique_ptr<Process> StartGame() const {
        return std::make_unique<Process>(ProcessSpec{
            {Binary().string(), "--save-dir", save_.string(), "--skip-boot", "--seed", "3"},
            Env(),
            work_.Path(),
            work_ / "out.txt",
            work_ / "err.txt"});
    }

    std::string Xdotool(std::vector<std::string> args, double seconds = 15) const {
        args.insert(args.begin(), "xdotool");
        return RunProcess({args, Env(), {}, {}, {}}, seconds).out;
    }

    /// The windows titled as the game (its own, and the quit question's once asked).
    std::vector<std::string> GameWindows() const {
        std::istringstream found(
            Xdotool({"search", "--onlyvisible", "--name", "^Whisker Drift$"}, 5));
        std::vector<std::string> ids;
        for (std::string id; std::getline(found, id);) ids.push_back(id);
        return ids;
    }

    /// Waits (at most 20 s) until `count` game windows are on the screen; the newest one.
    std::string FindWindow(size_t count = 1) const {
        for (int i = 0; i < 100; ++i) {
            const std::vector<std::string> ids = GameWindows();
            if (ids.size() >= count) return ids.back();
            std::this_thread::sleep_for(200ms);
        }
        return {};
    }

    /// Waits (at most 10 s) for the window to take that size.
    Geometry WaitForSize(const std::string& window, int w, int h) const {
        Geometry g;
        for (int i = 0; i < 50; ++i) {
            g = GeometryOf(window);
            if (g.w == w && g.h == h) break;
            std::this_thread::sleep_for(200ms);
        }
        return g;
    }

    Geometry GeometryOf(const std::string& window) const {
        const std::string text = Xdotool({"getwindowgeometry", window});
        std::smatch m;
        Geometry g;
        if (std::regex_search(
                text, m, std::regex(R"(Position: (-?\d+),(-?\d+)[\s\S]*Geometry: (\d+)x(\d+))"))) {
            g = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
        }
        return g;
    }

    /// Presses at a point of the game's 540x960 layout, holds, lets go.
    void Press(const std::string& window, const Geometry& g, int x, int y,
               const char* hold = "0.25") const {
        Xdotool({"mousemove", "--window", window, std::to_string(x * g.w / 540),
                 std::to_string(y * g.h / 960), "mousedown", "1", "sleep", hold, "mouseup", "1"});
    }

    /// The processor time a process has used so far (user and system).
    static double CpuSeconds(pid_t pid) {
        std::istringstream stat(ReadFile("/proc/" + std::to_string(pid) + "/stat"));
        std::string field;
        // The name in parentheses may hold spaces; the counts follow the closing one.
        std::getline(stat, field, ')');
        std::vector<std::string> fields;
        while (stat >> field) fields.push_back(field);
        if (fields.size() < 13) return 0;
        return static_cast<double>(std::stoll(fields[11]) + std::stoll(fields[12])) /
               ::sysconf(_SC_CLK_TCK);
    }

    /// How often the game said it went into the background.
    int Pauses() const {
        const std::string log = ReadFile(save_ / "debug.log");
        int n = 0;
        for (size_t at = log.find("the game holds still"); at != std::string::npos;
             at = log.find("the game holds still", at + 1))
            ++n;
        return n;
    }
    /// Waits (at most 10 s) until the game went into the background once more than `before`.
    void WaitForPause(int before) const {
        for (int i = 0; i < 50 && Pauses() <= before; ++i) std::this_thread::sleep_for(200ms);
    }

    std::string Store(const std::string& sql) const {
        return RunProcess({{"sqlite3", (save_ / "prefs.sqlite3").string(), sql}, {}, {}, {}, {}})
            .out;
    }
    int CatsSaved() const {
        const std::string n = Store("SELECT value FROM prefs WHERE key='CurrentNumberNeko';");
        return n.empty() ? 0 : std::stoi(n);
    }

    test::TempFolder work_;
    std::filesystem::path save_ = work_ / "save";
    std::string display_;
    std::unique_ptr<Process> xvfb_;
    std::unique_ptr<Process> windowManager_;
};

TEST_F(RealWindow, ABalloonHeldAndLetGoBurstsItsCatsAreSavedAndClosingEndsCleanly) {
    auto game = StartGame();
    const std::string window = FindWindow();
    ASSERT_FALSE(window.empty()) << ReadFile(work_ / "err.txt");
    const Geometry g = GeometryOf(window);
    EXPECT_EQ(g.w * 16, g.h * 9) << g.w << "x" << g.h << " is the portrait shape";
    EXPECT_GE(g.y, 0) << "the title bar is on the screen";
    EXPECT_LE(g.y + g.h, 1024);
    const std::string icon =
        RunProcess({{"xprop", "-id", window, "_NET_WM_ICON"}, Env(), {}, {}, {}}).out;
    EXPECT_NE(icon.find("Icon (64 x 64)"), std::string::npos)
        << "the window shows the game's icon\n"
        << icon.substr(0, 200);

    for (int i = 0; i < 150 && CatsSaved() == 0; ++i) std::this_thread::sleep_for(100ms);
    const int before = CatsSaved();
    // Play, the how-to dialog's OK, then balloons: they drift across at three heights, which
    // of them first depends on how fast the frames come, so each round sweeps all three lines
    // (the top one between the corner buttons). The buttons, and the video question's "no" in
    // case a video balloon was the one let go, are pressed again each round; on the field those
    // points are open meadow.
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (CatsSaved() <= 3 && std::chrono::steady_clock::now() < deadline) {
        Press(window, g, 270, 766);
        std::this_thread::sleep_for(1500ms);
        Press(window, g, 270, 600);
        Press(window, g, 166, 377);
        std::this_thread::sleep_for(500ms);
        for (const int y : {480, 110, 850})
            for (int x = 150; x <= 390 && CatsSaved() <= 3; x += 60) Press(window, g, x, y);
    }
    EXPECT_EQ(before, 3) << "a first launch brings three cats";
    EXPECT_GT(CatsSaved(), 3) << "no balloon burst under the mouse within 90 s\n"
                              << ReadFile(save_ / "debug.log");

    // F11 fills the screen and gives the window back where it was.
    Xdotool({"windowactivate", "--sync", window, "key", "F11"});
    const Geometry full = WaitForSize(window, 1280, 1024);
    EXPECT_EQ(full.w, 1280);
    EXPECT_EQ(full.h, 1024);
    Xdotool({"key", "alt+Return"});
    const Geometry back = WaitForSize(window, g.w, g.h);
    EXPECT_EQ(back.w, g.w);
    EXPECT_EQ(back.h, g.h);

    // In the background, behind another window that took the focus, the game holds still and
    // waits for the player: next to no processor time.
    {
        const int pauses = Pauses();
        Process other(
            ProcessSpec{{"xmessage", "-geometry", "+0+0", "another window"}, Env(), {}, {}, {}});
        WaitForPause(pauses);
        std::this_thread::sleep_for(500ms);
        const double busyBefore = CpuSeconds(game->pid());
        std::this_thread::sleep_for(2s);
        EXPECT_LT(CpuSeconds(game->pid()) - busyBefore, 0.2) << "unfocused, the game still plays";
    }
    Xdotool({"windowactivate", "--sync", window});

    // Minimised, the game draws nothing and waits: it uses next to no processor time.
    const int pauses = Pauses();
    Xdotool({"windowminimize", "--sync", window});
    WaitForPause(pauses);
    std::this_thread::sleep_for(500ms);
    const double busyBefore = CpuSeconds(game->pid());
    std::this_thread::sleep_for(2s);
    EXPECT_LT(CpuSeconds(game->pid()) - busyBefore, 0.2) << "minimised, the game still spins";

    Xdotool({"windowactivate", "--sync", window, "key", "alt+F4"});
    const auto code = game->Wait(30);
    ASSERT_TRUE(code) << "closing the window did not end the game";
    EXPECT_EQ(*code, 0) << ReadFile(work_ / "err.txt");
    EXPECT_EQ(Store("PRAGMA integrity_check;"), "ok\n");
    const int saved = CatsSaved();
    EXPECT_GT(saved, before);
    EXPECT_FALSE(
        Store("SELECT value FROM prefs WHERE key='ParamNeko" + std::to_string(saved - 1) + "';")
            .empty());

    // The next launch opens where the window was.
    auto again = StartGame();
    const std::string second = FindWindow();
    ASSERT_FALSE(second.empty());
    const Geometry g2 = GeometryOf(second);
    EXPECT_EQ(g2.w, g.w);
    EXPECT_EQ(g2.h, g.h);
    EXPECT_EQ(g2.y, g.y);
    Xdotool({"windowactivate", "--sync", second, "key", "alt+F4"});
    const auto closed = again->Wait(30);
    ASSERT_TRUE(closed) << "closing the window did not end the game";
    EXPECT_EQ(*closed, 0);
    EXPECT_EQ(CatsSaved(), saved);
}

}  // namespace
}  // namespace wd::desktop
