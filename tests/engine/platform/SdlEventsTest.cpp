#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Input.h"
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

void PushMouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PushMouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void PushWindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

// The window loses the focus while the button holds something, and the button is let go over
// the other window, where this one never hears of it: the hold ends where the pointer was.
TEST(SdlEvents, AButtonHeldWhenTheFocusLeavesIsLetGoWhereThePointerWas) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    Screen screen;
    screen.Resize(540, 960);
    Input input;
    SdlEvents events;
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 200);
    PushMouseMove(300, 400);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(events.Pump(input, screen));
    EXPECT_TRUE(events.paused());
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonDown());
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonUp());
    EXPECT_FALSE(input.GetMouseButton());
    EXPECT_FLOAT_EQ(input.mousePosition().x, 300);
    EXPECT_FLOAT_EQ(input.mousePosition().y, 560);

    // Back in front, the release some systems deliver late changes nothing, and a new press
    // is a press.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushMouseButton(SDL_MOUSEBUTTONUP, 300, 400);
    ASSERT_TRUE(events.Pump(input, screen));
    input.BeginFrame();
    EXPECT_FALSE(input.GetMouseButtonUp());
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 50, 60);
    ASSERT_TRUE(events.Pump(input, screen));
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonDown());
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// A game left in the background or minimised kept the screen saver, and with it the screen's
// lock, away for as long as it stayed open.
TEST(SdlEvents, TheScreenSaverMayComeWhileTheGameHoldsStill) {
    // SDL's dummy video driver keeps the screen saver's state as any other driver does; it
    // starts only when asked for by name, over what the environment asks.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_VideoInit("dummy"), 0) << SDL_GetError();
    ASSERT_FALSE(SDL_IsScreenSaverEnabled()) << "SDL holds it off while the game plays";
    Screen screen;
    Input input;
    SdlEvents events;
    struct Step {
        Uint8 event;
        bool allowed;
    } steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true}, {SDL_WINDOWEVENT_FOCUS_GAINED, false},
        {SDL_WINDOWEVENT_MINIMIZED, true},  {SDL_WINDOWEVENT_FOCUS_LOST, true},
        {SDL_WINDOWEVENT_RESTORED, true},   {SDL_WINDOWEVENT_FOCUS_GAINED, false},
    };
    for (const Step& step : steps) {
        PushWindowEvent(step.event);
        ASSERT_TRUE(events.Pump(input, screen));
        EXPECT_EQ(SDL_IsScreenSaverEnabled() == SDL_TRUE, step.allowed)
            << "after window event " << static_cast<int>(step.event);
    }
    SDL_VideoQuit();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

// Ctrl+Q closes the game as it closes a desktop's other programs; Q alone, or Ctrl with
// another key, does nothing of the kind.
TEST(SdlEvents, CtrlQClosesTheWindow) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        bool closes;
    } cases[] = {{SDLK_q, KMOD_LCTRL, true},
                 {SDLK_q, KMOD_RCTRL, true},
                 {SDLK_q, KMOD_NONE, false},
                 {SDLK_w, KMOD_LCTRL, false}};
    for (const Case& c : cases) {
        Screen screen;
        Input input;
        SdlEvents events;
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.key;
        e.key.keysym.mod = c.mod;
        SDL_PushEvent(&e);
        EXPECT_EQ(!events.Pump(input, screen), c.closes)
            << SDL_GetKeyName(c.key) << " with modifiers " << c.mod;
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

// With a touch screen the game reads touches and no mouse: a laptop's touch pad or a mouse
// beside the screen did nothing at all. Its button is one more finger.
TEST(SdlEvents, OnATouchScreenTheMouseButtonIsOneMoreFinger) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    Screen screen;
    screen.Resize(540, 960);
    Input input;
    input.SetTouchSupported(true);
    SdlEvents events;
    const auto touchOf = [&input](int finger) -> const Touch* {
        for (const Touch& t : input.touches())
            if (t.fingerId == finger) return &t;
        return nullptr;
    };
    PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 200);
    // What SDL makes of a touch for programs that read only the mouse is the finger again.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_TOUCH_MOUSEID);
    ASSERT_TRUE(events.Pump(input, screen));
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    ASSERT_NE(touchOf(1), nullptr);
    EXPECT_EQ(touchOf(1)->phase, Touch::Phase::Began);
    EXPECT_FLOAT_EQ(touchOf(1)->position.x, 100);
    EXPECT_FLOAT_EQ(touchOf(1)->position.y, 760);

    PushMouseMove(300, 400);
    ASSERT_TRUE(events.Pump(input, screen));
    input.BeginFrame();
    EXPECT_EQ(touchOf(1)->phase, Touch::Phase::Moved);
    EXPECT_FLOAT_EQ(touchOf(1)->position.x, 300);

    // The focus leaving with the button down lets go of it, as with the mouse.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(events.Pump(input, screen));
    input.BeginFrame();
    EXPECT_EQ(touchOf(1)->phase, Touch::Phase::Ended);
    EXPECT_EQ(touchOf(0)->phase, Touch::Phase::Stationary) << "the real finger stays down";

    // A pointer moving with no button down is no finger; the next press takes a number again.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushMouseMove(10, 20);
    ASSERT_TRUE(events.Pump(input, screen));
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 1);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 10, 20);
    ASSERT_TRUE(events.Pump(input, screen));
    input.BeginFrame();
    ASSERT_NE(touchOf(1), nullptr);
    EXPECT_EQ(touchOf(1)->phase, Touch::Phase::Began);
    EXPECT_FALSE(input.GetMouseButton()) << "and no mouse button besides";
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace wd
