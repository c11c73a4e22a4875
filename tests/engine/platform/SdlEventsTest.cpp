#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/platform/SdlEvents.h"

namespace wd {
namespace {

TEST(SdlEvents, MousePointsBecomeDrawablePixelsFromTheBottomLeft) {
    struct Case {
        const char* display;
        int windowW, windowH, screenW, screenH;
        int x, y;
        Vec2 expected;
    } cases[] = {
        {"ordinary", 540, 960, 540, 960, 100, 200, {100, 760}},
        {"HiDPI, two pixels a point", 540, 960, 1080, 1920, 100, 200, {200, 1520}},
        {"fractional scaling", 400, 800, 600, 1200, 10, 0, {15, 1200}},
        {"window size not known yet", 0, 0, 540, 960, 100, 200, {100, 760}},
    };
    for (const Case& c : cases) {
        Screen screen;
        screen.Resize(c.screenW, c.screenH);
        const Vec2 p = SdlEvents::PointToPixel(c.x, c.y, c.windowW, c.windowH, screen);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.display;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.display;
    }
}

}  // namespace
}  // namespace wd
