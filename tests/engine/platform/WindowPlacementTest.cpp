/*
 * Checks the arithmetic that places the game window, and the small file that remembers it.
 * FitPortrait works out a first place on a display. Choose returns the remembered place if it
 * still fits one of the displays, and otherwise the fitted one. Load gives no value for a missing
 * or damaged file, which Choose takes as nothing remembered.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/WindowPlacement.h"
#include "tests/support/TempFolder.h"

namespace wd {
namespace {

TEST(WindowPlacement, TheFirstWindowIsTheLargestPortraitThatFitsBelowItsTitleBar) {
    struct Case {
        const char* display;
        WindowRect usable;
        // The first case leaves 40 free above and below: 741 - 80 = 661 high, 661 * 9 / 16 = 371
        // wide, and (1366 - 371) / 2 = 497 from the left, all rounded down. On the narrow display
        // the width decides instead: 300 * 16 / 9 = 533 high, centred at (1200 - 533) / 2 = 333.
        WindowRect expected;
    } cases[] = {
        // A laptop with a panel at the top: the phone-sized window would put its title bar
        // above the screen, so it shrinks and keeps 9:16.
        {"1366x768, 27 pt top panel", {0, 27, 1366, 741}, {497, 67, 371, 661}},
        {"1920x1080, bottom dock", {0, 0, 1920, 1040}, {690, 40, 540, 960}},
        {"second display to the right", {1920, 0, 2560, 1440}, {2930, 240, 540, 960}},
        {"narrow and tall", {0, 0, 300, 1200}, {0, 333, 300, 533}},
    };
    for (const Case& c : cases) {
        const WindowRect r = WindowPlacement::FitPortrait(c.usable, 540, 960);
        EXPECT_EQ(r, c.expected) << c.display << ": " << r.x << "," << r.y << " " << r.w << "x"
                                 << r.h;
        // The whole window stays on the display whether the position is the frame's or the
        // client area's.
        EXPECT_GE(r.y - WindowPlacement::kTitleBarAllowance, c.usable.y) << c.display;
        // If the position is the frame's, the client area starts lower by the title bar, so the
        // bottom edge is checked with that added.
        EXPECT_LE(r.y + WindowPlacement::kTitleBarAllowance + r.h, c.usable.y + c.usable.h)
            << c.display;
    }
}

TEST(WindowPlacement, ARememberedPlaceComesBackOnlyWhileItStillFits) {
    // The usable area runs from 27 to 27 + 741 = 768. The player's window ends at 80 + 650 = 730
    // and is kept though it is not 9:16, while the one as tall as the display would end at 60 +
    // 741 = 801.
    const WindowRect usable{0, 27, 1366, 741};
    const WindowRect fitted = WindowPlacement::FitPortrait(usable, 540, 960);
    struct Case {
        const char* what;
        WindowRect remembered;
        bool restored;
    } cases[] = {
        {"moved and resized by the player", {100, 80, 420, 650}, true},
        {"title bar above the display", {100, 10, 393, 700}, false},
        {"from a larger display", {0, 60, 540, 960}, false},
        {"as tall as the display", {100, 60, 393, 741}, false},
        {"on a display that is gone", {3000, 100, 393, 700}, false},
        {"shrunk to nothing", {100, 100, 20, 20}, false},
    };
    for (const Case& c : cases) {
        const WindowRect chosen = WindowPlacement::Choose(c.remembered, {usable}, 540, 960);
        EXPECT_EQ(chosen, c.restored ? c.remembered : fitted) << c.what;
    }
    EXPECT_EQ(WindowPlacement::Choose(std::nullopt, {usable}, 540, 960), fitted);
}

// Left on a second display, the window came back on the first: only the first was asked.
TEST(WindowPlacement, APlaceOnAnotherDisplayComesBackThereWhileThatDisplayIs) {
    const WindowRect first{0, 27, 1920, 1053};
    const WindowRect second{1920, 0, 1280, 1024};
    // The fallback is fitted to the first display in the list, even when the remembered place was
    // on the second.
    const WindowRect fitted = WindowPlacement::FitPortrait(first, 540, 960);
    struct Case {
        const char* what;
        std::vector<WindowRect> displays;
        WindowRect remembered;
        bool restored;
    } cases[] = {
        {"on the second display", {first, second}, {2300, 60, 540, 900}, true},
        {"the second display unplugged", {first}, {2300, 60, 540, 900}, false},
        {"too tall for the second display", {first, second}, {2300, 60, 540, 1000}, false},
        {"on the first display", {first, second}, {300, 100, 540, 900}, true},
    };
    for (const Case& c : cases) {
        const WindowRect chosen = WindowPlacement::Choose(c.remembered, c.displays, 540, 960);
        EXPECT_EQ(chosen, c.restored ? c.remembered : fitted) << c.what;
    }
}

TEST(WindowPlacement, ThePlaceReadsBackAndADamagedFileReadsAsNone) {
    const test::TempFolder folder;
    const auto file = folder / "window.txt";
    EXPECT_FALSE(WindowPlacement::Load(file)) << "no file yet";
    // A negative x is read back unchanged: whether a place fits is for Choose to decide, not Load.
    ASSERT_TRUE(WindowPlacement::Save(file, {-20, 40, 393, 700}));
    EXPECT_EQ(WindowPlacement::Load(file), (WindowRect{-20, 40, 393, 700}));
    // Exactly four whole numbers that fit an int are wanted. Too few, too many, letters, a number
    // past the int range and a fraction each spoil the whole file, so no half-read place comes
    // back.
    for (const char* damaged :
         {"", "1 2 3", "1 2 3 4 5", "a b c d", "1 2 99999999999 4", "1 2 3.5 4"}) {
        // The stream is a temporary, so the file is replaced, written and closed before Load reads
        // it.
        std::ofstream(file) << damaged << "\n";
        EXPECT_FALSE(WindowPlacement::Load(file)) << '"' << damaged << '"';
    }
}

}  // namespace
}  // namespace wd
