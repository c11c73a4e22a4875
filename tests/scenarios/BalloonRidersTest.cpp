// The balloons of a first play, frame by frame: every rider, item balloons' items included,
// draws in front of its balloon, and every mark a balloon wears is inside the screen's height.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "content/Roster.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/GlobalParam.h"
#include "game/field/ExtensionSceneObject.h"
#include "game/objects/BalloonAction.h"
#include "game/objects/CharaAction.h"
#include "tests/support/PlaySceneWorld.h"

namespace wd::scenarios {
namespace {

using Mark = game::BalloonAction::OptionObjType;

TEST(BalloonRiders, EveryRiderDrawsInFrontOfItsBalloonAndEveryMarkIsInSight) {
    // Seed 20 brings a video balloon along the top edge and, later, an item balloon.
    PlaySceneWorld game(20);
    for (int i = 0; i < 3; ++i) game.Frame();
    for (const char* button : {"StartButton", "OkButton"}) {
        ASSERT_TRUE(game.PressDown(button)) << button;
        game.Frame();
        game.Release();
        for (int i = 0; i < 3; ++i) game.Frame();
    }
    std::set<std::string> riders;
    int marked = 0;
    for (int frame = 0; frame < 50 * 60; ++frame) {
        game.Frame();
        const auto& limits = game::GlobalParam::limits();
        game.scene().Visit([&](SceneObject& obj) {
            if (!obj.activeInHierarchy()) return false;
            const auto* balloon = obj.GetComponent<game::BalloonAction>();
            if (!balloon) return true;
            const double behind = DrawOrderOf(*balloon->bodyObj);
            for (Transform* child : obj.transform().children()) {
                const auto* rider = child->object().GetComponent<game::CharaAction>();
                if (!rider) continue;
                riders.insert(child->object().name());
                // A balloon starts beyond a side edge, where its riders take their seats: they
                // are checked once wholly in sight.
                const Bounds seen = rider->bodyObj->GetComponent<SpriteRenderer>()->bounds();
                if (seen.min().x < limits.limit1.x || seen.max().x > limits.limit2.x) continue;
                EXPECT_GT(DrawOrderOf(*rider->bodyObj), behind)
                    << child->object().name() << " behind " << obj.name() << " at frame " << frame;
            }
            for (Mark type : {Mark::CollectionNew, Mark::MovieReward}) {
                SceneObject* mark = balloon->optionObj(type);
                if (!mark) continue;
                ++marked;
                // Within half a pixel: a mark's throb swells it after its balloon's Tick, which
                // catches up in the next frame.
                constexpr float kHalfPixel = 0.01f;
                const Bounds bounds =
                    game::ExtensionSceneObject::GetFirstSpriteRenderer(*mark)->bounds();
                EXPECT_LE(bounds.max().y, limits.limit2.y + kHalfPixel)
                    << mark->name() << " above the screen";
                EXPECT_GE(bounds.min().y, limits.limit1.y - kHalfPixel)
                    << mark->name() << " below the screen";
            }
            return false;
        });
    }
    int items = 0;
    for (std::string_view item : content::roster::kItemTemplates)
        items += static_cast<int>(riders.count(std::string(item)));
    EXPECT_EQ(items, 1) << "the first item balloon did not come";
    EXPECT_EQ(riders.count("Neko"), 1u);
    EXPECT_GT(marked, 0) << "no balloon wore a mark: the seed no longer brings a video balloon";
}

}  // namespace
}  // namespace wd::scenarios
