// The installed game's window resized by the desktop, from a phone's portrait to landscape
// and back, with a notch given on the command line: after each resize the game says it
// fitted the new size, and the picture in the window has the corner buttons where the game
// lays them out for that size, below the notch, in the window's corners.
#include "tests/desktop/RealWindow.h"
#include "tests/scenarios/GameRun.h"
#include "tests/scenarios/Picture.h"

namespace wd::desktop {
namespace {

using scenarios::Picture;

// The book and gear buttons are 80 pixels across at these sizes and sit 20 pixels in from
// the safe area's corners; the middle of each is opaque whatever drifts behind it.
constexpr int kButtonInset = 35, kButtonInner = 50;
// 60 pixels of notch along the top; resizing keeps that inset.
constexpr int kNotch = 60;

struct Size {
    int w, h;
    std::string Text() const { return std::to_string(w) + "x" + std::to_string(h); }
};

class WindowResize : public RealWindow {
protected:
    // A 540 x 960 window needs a display taller than 960 plus room for its title bar.
    WindowResize() { displaySize_ = "1280x1100"; }

    void SetUp() override {
        RealWindow::SetUp();
        if (IsSkipped()) return;
        if (!OnPath("import"))
            GTEST_SKIP() << "import (imagemagick) is not installed (.ci/packages.txt has it)";
    }

    /// The window's picture as the X server shows it.
    Picture Capture(const std::string& window, const std::string& name) const {
        const std::filesystem::path file = work_ / (name + ".png");
        RunProcess({{"import", "-window", window, file.string()}, Env(), {}, {}, {}}, 20);
        return Picture::Load(file);
    }

    /// The play field as the game draws it headless at that size with the same notch: the
    /// picture the window must match at its corners.
    static Picture Expected(const Size& size, const scenarios::GameRun& run) {
        const std::string shot = (run.workDir() / "field.png").string();
        const auto result = run.RunScript(
            std::string(scenarios::kFirstLaunchToField) + "wait 1\nscreenshot " + shot + "\n",
            {"--skip-boot", "--seed", "3", "--screen", size.Text(), "--safe-area",
             "0,0," + std::to_string(size.w) + "," + std::to_string(size.h - kNotch)});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return Picture::Load(shot);
    }

    /// Where the two corner buttons differ between the pictures: the larger share of their
    /// middles' pixels, 1 when the sizes differ.
    static double CornerDifference(const Picture& seen, const Picture& expected) {
        const int top = kNotch + kButtonInset, right = expected.width() - kButtonInset;
        return std::max(
            seen.DifferingShare(expected, kButtonInset, top, kButtonInset + kButtonInner,
                                top + kButtonInner),
            seen.DifferingShare(expected, right - kButtonInner, top, right, top + kButtonInner));
    }

    /// Captures the window until its corners match (at most 10 s): a balloon drifting past
    /// may cover a button's edge for a moment, a fault never goes away.
    double CornersAgainst(const std::string& window, const Picture& expected,
                          const std::string& name) const {
        double difference = 1;
        for (int i = 0; i < 20 && difference > 0.05; ++i) {
            if (i > 0) std::this_thread::sleep_for(500ms);
            difference = CornerDifference(Capture(window, name), expected);
        }
        return difference;
    }

    /// How often the game logged fitting its play field to that size.
    int Fittings(const Size& size) const {
        const std::string line =
            "CreateScreenLimit: " + std::to_string(size.w) + ", " + std::to_string(size.h) + " ";
        const std::string log = ReadFile(save_ / "debug.log");
        int n = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
        return n;
    }
    void WaitForFittings(const Size& size, int count) const {
        for (int i = 0; i < 50 && Fittings(size) < count; ++i) std::this_thread::sleep_for(200ms);
    }

    void Resize(const std::string& window, const Size& size) const {
        Xdotool({"windowsize", "--sync", window, std::to_string(size.w), std::to_string(size.h)});
        const Geometry g = WaitForSize(window, size.w, size.h);
        ASSERT_EQ(g.w, size.w);
        ASSERT_EQ(g.h, size.h);
    }
};

TEST_F(WindowResize, PortraitToLandscapeAndBackRelaysTheFieldBelowTheNotch) {
    const Size portrait{540, 960}, landscape{960, 540};
    const scenarios::GameRun portraitRun, landscapeRun;
    const Picture expectedPortrait = Expected(portrait, portraitRun);
    const Picture expectedLandscape = Expected(landscape, landscapeRun);
    ASSERT_EQ(expectedPortrait.width(), portrait.w);
    ASSERT_EQ(expectedLandscape.width(), landscape.w);

    auto game = StartGame({"--screen", portrait.Text(), "--safe-area", "0,0,540,900"});
    const std::string window = FindWindow();
    ASSERT_FALSE(window.empty()) << ReadFile(work_ / "err.txt");
    const Geometry g = WaitForSize(window, portrait.w, portrait.h);
    ASSERT_EQ(g.h, portrait.h);
    WaitForFittings(portrait, 1);
    // Play, then the how-to dialog's OK, until the field with its corner buttons shows.
    double difference = 1;
    for (int round = 0; round < 5 && difference > 0.05; ++round) {
        Press(window, g, 270, 770);
        std::this_thread::sleep_for(1500ms);
        Press(window, g, 270, 610);
        std::this_thread::sleep_for(1000ms);
        difference = CornerDifference(Capture(window, "portrait"), expectedPortrait);
    }
    EXPECT_LE(difference, 0.05) << "the field's corner buttons did not show";

    ASSERT_NO_FATAL_FAILURE(Resize(window, landscape));
    WaitForFittings(landscape, 1);
    EXPECT_EQ(Fittings(landscape), 1) << ReadFile(save_ / "debug.log");
    EXPECT_LE(CornersAgainst(window, expectedLandscape, "landscape"), 0.05)
        << "landscape: the corner buttons are not in the window's corners below the notch";

    ASSERT_NO_FATAL_FAILURE(Resize(window, portrait));
    WaitForFittings(portrait, 2);
    EXPECT_EQ(Fittings(portrait), 2) << ReadFile(save_ / "debug.log");
    EXPECT_LE(CornersAgainst(window, expectedPortrait, "portrait-again"), 0.05)
        << "back in portrait: the corner buttons are not in the window's corners below the notch";

    Xdotool({"windowactivate", "--sync", window, "key", "alt+F4"});
    const auto code = game->Wait(30);
    ASSERT_TRUE(code) << "closing the window did not end the game";
    EXPECT_EQ(*code, 0) << ReadFile(work_ / "err.txt");
}

}  // namespace
}  // namespace wd::desktop
