// The installed game in a real X window (Xvfb with a window manager), played with the mouse
// through xdotool as a player would: a balloon held and let go bursts and its cats are
// saved; in the background or minimised it holds still; F11 and Alt+Enter switch full screen
// (a maximised window comes back maximised); closing the window ends the game with exit 0 and
// the store intact; the next launch opens where the window was; minimised, its sound waits
// with it.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "tests/desktop/RealWindow.h"

namespace wd::desktop {
namespace {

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
    // (the top one between the corner buttons) with short taps. The buttons, and the video
    // question's "no" in case a video balloon was the one let go, are pressed again after each
    // round, in case the title was slow to come; on the field those points are open meadow.
    Press(window, g, 270, 766);
    std::this_thread::sleep_for(1500ms);
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (CatsSaved() <= 3 && std::chrono::steady_clock::now() < deadline) {
        for (const auto& [x, y] : {std::pair{270, 600}, {166, 377}, {270, 766}})
            Press(window, g, x, y, "0.1");
        for (const int y : {480, 110, 850})
            for (int x = 150; x <= 390 && CatsSaved() <= 3; x += 60) Press(window, g, x, y, "0.1");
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

// Maximised by a double click on its title bar, sent to full screen and back, the window came
// back at the size it had before it was maximised.
TEST_F(RealWindow, FullScreenFromAMaximisedWindowComesBackMaximised) {
    auto game = StartGame();
    const std::string window = FindWindow();
    ASSERT_FALSE(window.empty()) << ReadFile(work_ / "err.txt");
    const Geometry normal = GeometryOf(window);
    // The title bar is just above the client area, whose top xwininfo tells exactly.
    const std::string info = RunProcess({{"xwininfo", "-id", window}, Env(), {}, {}, {}}).out;
    std::smatch top;
    ASSERT_TRUE(std::regex_search(info, top, std::regex(R"(Absolute upper-left Y:\s+(\d+))")));
    Xdotool({"mousemove", std::to_string(normal.x + normal.w / 2),
             std::to_string(std::stoi(top[1]) - 8), "click", "--repeat", "2", "--delay", "80",
             "1"});
    Geometry maximised;
    for (int i = 0; i < 50 && maximised.w != 1280; ++i) {
        std::this_thread::sleep_for(200ms);
        maximised = GeometryOf(window);
    }
    ASSERT_EQ(maximised.w, 1280) << "the double click did not maximise the window";

    Xdotool({"windowactivate", "--sync", window, "key", "F11"});
    EXPECT_EQ(WaitForSize(window, 1280, 1024).h, 1024);
    Xdotool({"key", "F11"});
    const Geometry back = WaitForSize(window, maximised.w, maximised.h);
    EXPECT_EQ(back.w, maximised.w);
    EXPECT_EQ(back.h, maximised.h);
    Xdotool({"key", "alt+F4"});
    ASSERT_TRUE(game->Wait(30));
}

/// The loudest sample SDL's disk driver wrote to `file` past `from` bytes (signed 16-bit).
int LoudestAfter(const std::filesystem::path& file, std::uintmax_t from) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    int loudest = 0;
    for (std::int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    return loudest;
}

TEST_F(RealWindow, MinimisedItsSoundWaitsWithTheGame) {
    // SDL's disk driver writes what the game plays, at the pace a sound card would take it.
    const std::filesystem::path heard = work_ / "audio.raw";
    auto game = StartGame({}, {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", heard.string()}});
    const std::string window = FindWindow();
    ASSERT_FALSE(window.empty()) << ReadFile(work_ / "err.txt");
    // What plays in a stretch of `seconds` from now: the meadow's breeze never stops.
    const auto loudestFor = [&](std::chrono::milliseconds stretch) {
        const std::uintmax_t from = std::filesystem::file_size(heard);
        std::this_thread::sleep_for(stretch);
        return LoudestAfter(heard, from);
    };
    std::this_thread::sleep_for(2s);
    EXPECT_GT(loudestFor(1500ms), 500) << "the field plays its breeze";

    const int pauses = Pauses();
    Xdotool({"windowminimize", "--sync", window});
    WaitForPause(pauses);
    std::this_thread::sleep_for(300ms);  // the buffers the device held when it paused
    EXPECT_EQ(loudestFor(1500ms), 0) << "minimised, the game's sound goes on";

    Xdotool({"windowactivate", "--sync", window});
    std::this_thread::sleep_for(500ms);
    EXPECT_GT(loudestFor(1500ms), 500) << "back in front, the breeze takes up again";
    Xdotool({"key", "alt+F4"});
    ASSERT_TRUE(game->Wait(30));
}

}  // namespace
}  // namespace wd::desktop
