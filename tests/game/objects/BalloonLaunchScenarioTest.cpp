#include <gtest/gtest.h>

#include <map>

#include "ObjectsWorld.h"

namespace wd::game {
namespace {

using test::FolderType;

// A balloon from the real template drifts in, bursts at a touch, its cats take new save
// slots in the real store, and they are back on the field at the next launch.
TEST(BalloonLaunchScenarioTest, BurstPassengersComeBackAtTheNextLaunch) {
    test::TempFolder dir;
    std::map<int, std::string> saved;
    {
        test::ObjectsWorld field(dir.Path());
        field.Start();
        EXPECT_EQ(field.prefs().GetInt("CurrentNumberNeko"), 3);  // the three default cats
        BalloonAction& balloon = field.AddBalloon(0, 2);
        balloon.SetStartPosition(-1);
        const float x = balloon.transform().position().x;
        const float step = balloon.add.x;
        EXPECT_FLOAT_EQ(std::abs(step), 0.02f);
        field.Frame(10);
        EXPECT_NEAR(balloon.transform().position().x, x + 10 * step, 1e-4);
        const Vec3 rider = test::ObjectsWorld::Rider(balloon).transform().position();
        EXPECT_NEAR(rider.x - balloon.transform().position().x,
                    balloon.GetNekoPosition(BalloonAction::BalloonType::Normal)[0].x, 1e-4);

        balloon.TouchObjectBegan();
        field.Frame();
        balloon.TouchObjectEnded();
        field.Frame(60);
        FolderControl& cats = field.Folder(FolderType::Neko);
        EXPECT_EQ(cats.transform().childCount(), 2);  // the riders; the defaults were never loaded
        for (int slot : {3, 4})
            saved[slot] = field.prefs().GetString("ParamNeko" + std::to_string(slot));
        EXPECT_EQ(field.prefs().GetInt("CurrentNumberNeko"), 0);
    }
    ASSERT_FALSE(saved[3].empty());
    ASSERT_FALSE(saved[4].empty());

    test::ObjectsWorld next(dir.Path());
    ControlSequence& hub = next.Start();
    hub.LoadAndSetAllFolder();
    next.Frame();
    FolderControl& cats = next.Folder(FolderType::Neko);
    std::map<int, std::string> restored;
    for (Transform* child : cats.transform().children()) {
        auto* cat = child->object().GetComponent<NekoAction>();
        ASSERT_NE(cat, nullptr);
        EXPECT_TRUE(cat->loadedObjFlag);
        restored[cat->param->saveIndex] = cat->param->Param2String();
    }
    EXPECT_EQ(restored.size(), 5u);
    EXPECT_EQ(restored[3], saved[3]);
    EXPECT_EQ(restored[4], saved[4]);
}

}  // namespace
}  // namespace wd::game
