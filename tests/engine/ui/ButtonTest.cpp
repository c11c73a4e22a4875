// Buttons through the real touch path: a tap clicks, a release elsewhere does not, and a
// dialog canvas above the button takes the touch.
#include "UiFixture.h"

namespace wd {
namespace {

using ButtonTest = test::UiFixture;

// 540 x 960 screen at 0.5 px per canvas unit: the button at canvas (0, 0), 200 x 100 units,
// covers screen x 220..320, y 455..505.
constexpr Vec2 kOnButton{270, 480};
// At the same x as the button but 195 px above its top edge at 505, so only the height takes the
// touch off it.
constexpr Vec2 kOffButton{270, 700};

TEST_F(ButtonTest, ClicksOnPressAndReleaseOnIt) {
    struct Case {
        const char* what;
        Vec2 releaseAt;
        bool interactable;
        int clicks;
    };
    const Case cases[] = {
        {"tap on it", kOnButton, true, 1},
        {"released elsewhere", kOffButton, true, 0},
        {"not interactable", kOnButton, false, 0},
    };
    for (const Case& c : cases) {
        int clicks = 0;
        Button& b = AddButton("Ok", canvas->object(), {0, 0}, {200, 100}, &clicks);
        b.SetInteractable(c.interactable);
        Touch(0, Touch::Phase::Began, kOnButton);
        // A button that is not interactable must not show as pressed, yet the pointer still counts
        // as over the UI: it goes on taking the touch.
        EXPECT_EQ(b.isPressed(), c.interactable) << c.what;
        EXPECT_TRUE(ui->IsPointerOverUi(0)) << c.what;
        Touch(0, Touch::Phase::Moved, c.releaseAt);
        Touch(0, Touch::Phase::Ended, c.releaseAt);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_FALSE(b.isPressed()) << c.what;
        // The next round puts its button in the same place, and this round's counter, whose
        // address the button was given, ends with the loop body.
        scene->DestroyNow(b.object());
    }
}

TEST_F(ButtonTest, NotInteractableLooksDimmed) {
    int clicks = 0;
    Button& b = AddButton("Ok", canvas->object(), {0, 0}, {200, 100}, &clicks);
    const Graphic& g = *b.targetGraphic();
    EXPECT_EQ(g.drawColor(), Color::White());
    b.SetInteractable(false);
    EXPECT_LT(g.drawColor().a, 1.0f);
    b.SetInteractable(true);
    // The touch is left down, so the colour is read while the button is still pressed. Red tells
    // this state from the disabled one, which is checked by alpha.
    Touch(0, Touch::Phase::Began, kOnButton);
    EXPECT_LT(g.drawColor().r, 1.0f) << "pressed shows darker";
}

TEST_F(ButtonTest, DialogCanvasAboveTakesTheTouch) {
    struct Case {
        const char* layer;
        int order;
        bool covered;
    };
    // The layer decides before the order: 5 in "Background" still lies beneath the button's
    // canvas, while 1 in "UI" is enough to lie above it.
    const Case cases[] = {{"Dialog", 0, true}, {"UI", 1, true}, {"Background", 5, false}};
    for (const Case& c : cases) {
        int under = 0, dialogClicks = 0;
        Button& b = AddButton("Start", canvas->object(), {0, 0}, {200, 100}, &under);
        Canvas& dialog = AddCanvas(*scene, "Dialog", c.layer);
        dialog.SetSortingOrder(c.order);
        // 800 x 600 units are 400 x 300 px, so the panel spans screen x 70..470, y 330..630 and
        // covers the button below. Its image has no click of its own, so a covered tap raises
        // neither counter.
        RectTransform& panel = AddRect("Panel", dialog.object(), {0, 0}, {800, 600});
        panel.object().AddComponent<Image>();
        AddButton("Yes", panel.object(), {0, -200}, {200, 100}, &dialogClicks);
        Tap(kOnButton);
        EXPECT_EQ(under, c.covered ? 0 : 1) << c.layer;
        EXPECT_EQ(dialogClicks, 0) << c.layer;
        Tap({270, 480 - 100});  // the dialog's own button, clear of the one below
        EXPECT_EQ(dialogClicks, 1) << c.layer;
        scene->DestroyNow(dialog.object());
        scene->DestroyNow(b.object());
    }
}

TEST_F(ButtonTest, ListenerMayDestroyItsButton) {
    int clicks = 0;
    Button& b = AddButton("Ok", canvas->object(), {0, 0}, {200, 100}, &clicks);
    // Listeners run in the order added: the counter from AddButton gives 1, this one destroys the
    // button, and the last adds 10. The 11 shows that the rest still run after the object is gone.
    b.AddListener([this, &b] { scene->DestroyNow(b.object()); });
    b.AddListener([&clicks] { clicks += 10; });
    Tap(kOnButton);
    EXPECT_EQ(clicks, 11);
    EXPECT_EQ(scene->Find("Ok"), nullptr);
}

TEST_F(ButtonTest, MouseTapsWhereTouchIsMissing) {
    input->SetTouchSupported(false);
    int clicks = 0;
    AddButton("Ok", canvas->object(), {0, 0}, {200, 100}, &clicks);
    input->QueueMouseButton(true, kOnButton);
    // The queued press needs a frame to be handled; the release waits for the next one, so the
    // pointer can be checked in between.
    engine.RunFixedFrame();
    EXPECT_TRUE(ui->IsPointerOverUi(UiInput::kMousePointer));
    input->QueueMouseButton(false, kOnButton);
    engine.RunFixedFrame();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace wd
