// The vertical scroll view: dragging, gliding, clamping, notification, and bringing a
// button into view for the automation runner.
#include <vector>

#include "UiFixture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiAutomation.h"

namespace wd {
namespace {

// Builds a list of ten buttons in a scroll view and records what it reports. The content can
// travel 2000 - 800 = 1200 units; a normalized position of 1 shows its top and 0 its bottom.
class ScrollViewTest : public test::UiFixture {
protected:
    ScrollViewTest() {
        // Viewport 600 x 800 canvas units at the centre (screen 120..420 x 280..680),
        // content 2000 tall hung from the viewport's top.
        RectTransform& view = AddRect("Viewport", canvas->object(), {0, 0}, {600, 800});
        view.object().AddComponent<Image>();
        view.object().AddComponent<RectMask2D>();
        scroll = &view.object().AddComponent<ScrollView>();
        RectTransform& content =
            scene->CreateObject("Content", &view.object()).AddComponent<RectTransform>();
        // Both anchors lie on the viewport's top edge, so the offsets alone give the height of
        // 2000, and the width follows the viewport.
        content.Set({0, 1}, {1, 1}, {0, -2000}, {0, 0}, {0.5f, 1});
        scroll->SetViewport(&view);
        scroll->SetContent(&content);
        scroll->AddValueChangedListener([this](float v) { seen.push_back(v); });
        for (int i = 0; i < 10; ++i) {
            RectTransform& cell = AddRect("Cell" + std::to_string(i), content.object(), {}, {});
            // Cell i reaches from 200 * i to 200 * (i + 1) units below the content's top. With the
            // content at its top, cell 3 (600..800) is the last one in view.
            cell.Set({0, 1}, {1, 1}, {0, -200.0f * (i + 1)}, {0, -200.0f * i});
            cell.object().AddComponent<Image>();
            cell.object().AddComponent<Button>().AddListener([this, i] { clicked.push_back(i); });
        }
    }

    // Moves in equal parts, the last of them already at the end point, so the release adds no
    // distance. It needs at least one step: with none, no move is sent.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Touch(0, Touch::Phase::Began, from);
        for (int s = 1; s <= steps; ++s)
            Touch(0, Touch::Phase::Moved, from + (to - from) * (float(s) / steps));
        Touch(0, Touch::Phase::Ended, to);
    }

    ScrollView* scroll = nullptr;
    // Positions in the order they were notified: the size counts the notifications and the back is
    // the latest.
    std::vector<float> seen;
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, DragMovesTheContentAndNotifies) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // Without this the content could glide on after the release, and the position would no longer
    // match the finger's distance exactly.
    scroll->inertia = false;
    // 200 screen pixels up are 400 canvas units of the 1200 the content can travel.
    Drag({270, 400}, {270, 600}, 4);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 400.0f / 1200.0f, 1e-4f);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back(), scroll->verticalNormalizedPosition(), 1e-6f);
    EXPECT_TRUE(clicked.empty()) << "a drag that started on a cell does not click it";

    Drag({270, 300}, {270, 900}, 3);  // farther than the content goes
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    // One drag is not enough to return: 300 px are 600 units, half the travel. The second asks for
    // 1000 more and is clamped at the top. Both start inside the viewport, though the second ends
    // outside it.
    Drag({270, 600}, {270, 300}, 3);
    Drag({270, 600}, {270, 100}, 3);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollViewTest, LetGoItGlidesAndSlowsDown) {
    // 100 px are 200 of the 1200 units, which leaves plenty of room to glide before the end of the
    // content could stop it.
    Drag({270, 300}, {270, 400}, 5);
    const float atRelease = scroll->verticalNormalizedPosition();
    ASSERT_GT(scroll->velocity(), 0.0f);
    engine.RunFixedFrame();
    // The normalized position falls as the content moves up, so the later value is subtracted from
    // the earlier one to get a positive distance.
    const float first = atRelease - scroll->verticalNormalizedPosition();
    for (int i = 0; i < 30; ++i) engine.RunFixedFrame();
    const float before = scroll->verticalNormalizedPosition();
    engine.RunFixedFrame();
    // Distance covered in the 32nd frame after the release, compared with that of the first.
    const float later = before - scroll->verticalNormalizedPosition();
    EXPECT_GT(first, 0.0f);
    EXPECT_GT(later, 0.0f);
    EXPECT_LT(later, first);
    for (int i = 0; i < 600; ++i) engine.RunFixedFrame();
    // Exactly zero is asked for, not merely a small speed.
    EXPECT_EQ(scroll->velocity(), 0.0f) << "it comes to rest";
}

TEST_F(ScrollViewTest, SetPositionClampsAndNotifies) {
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
    ASSERT_EQ(seen.size(), 1u);
    // Clamped to 0, this is the second change. Setting 0 afterwards equals the clamped position,
    // so the count stays at 2.
    scroll->SetVerticalNormalizedPosition(-3);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(seen.size(), 2u) << "no change, no notification";
}

TEST_F(ScrollViewTest, TapOnACellClicksItButNotOutsideTheViewport) {
    Tap({270, 630});  // first cell: screen y 580..680
    EXPECT_EQ(clicked, std::vector<int>{0});
    // Cell 4 lies below the viewport (clipped); its rect there takes no touch.
    Tap({270, 480 - 500});
    EXPECT_EQ(clicked, std::vector<int>{0});
}

TEST_F(ScrollViewTest, PressScrollsAButtonIntoViewAndTapsIt) {
    // The order makes the view scroll both ways: down to the last cell, back up to the middle,
    // then to the top.
    for (int target : {9, 4, 0}) {
        Vec2 point;
        std::string why;
        // PrepareTap only scrolls and gives the point; the click comes from the Tap below. A
        // failure ends the test, as there would be no point to tap.
        ASSERT_TRUE(UiAutomation::PrepareTap(engine, "Cell" + std::to_string(target), point, why))
            << why;
        const Rect view = scroll->viewport()->WorldRect();
        const Rect cell = scene->Find("Cell" + std::to_string(target))
                              ->GetComponent<RectTransform>()
                              ->WorldRect();
        EXPECT_GE(cell.y, view.y - 1e-4f) << target;
        EXPECT_LE(cell.y + cell.height, view.y + view.height + 1e-4f) << target;
        Tap(point);
        EXPECT_EQ(clicked.back(), target);
    }
    // Cell 0 begins at the content's top edge, so it is wholly in view only at position 1.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

// Each refusal uses a different cell, so that one cause does not hide another: Cell0 stays active
// and interactable until the panel covers it.
TEST_F(ScrollViewTest, PressRefusesHiddenDisabledAndCoveredButtons) {
    Vec2 point;
    std::string why;
    EXPECT_FALSE(UiAutomation::PrepareTap(engine, "Nothing", point, why));
    scene->Find("Cell1")->SetActive(false);
    EXPECT_FALSE(UiAutomation::PrepareTap(engine, "Cell1", point, why));
    scene->Find("Cell2")->GetComponent<Button>()->SetInteractable(false);
    EXPECT_FALSE(UiAutomation::PrepareTap(engine, "Cell2", point, why));
    // The reason is checked as well, since a bare false could come from another cause.
    EXPECT_NE(why.find("not interactable"), std::string::npos);
    Canvas& dialog = AddCanvas(*scene, "Dialog", "Dialog");
    // The panel is as large as the 1080 x 1920 canvas, so it lies over the cell wherever that is
    // on screen.
    AddRect("Panel", dialog.object(), {0, 0}, {1080, 1920}).object().AddComponent<Image>();
    EXPECT_FALSE(UiAutomation::PrepareTap(engine, "Cell0", point, why));
    EXPECT_NE(why.find("covered by 'Panel'"), std::string::npos) << why;
}

}  // namespace
}  // namespace wd
