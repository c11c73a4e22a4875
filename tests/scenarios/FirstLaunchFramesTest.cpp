// The first launch frame by frame, from the title to the how-to dialog: no frame shows the
// play field without its residents, or a dialog without its texts.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizeText.h"
#include "game/dialogs/MessageDialog.h"
#include "tests/scenarios/PlaySceneWorld.h"

namespace wd::scenarios {
namespace {

/// The residents under a folder, each of whose pictures in sight must be drawn.
int CheckResidentsDrawn(Scene& scene, const std::string& folder, int frame) {
    SceneObject* parent = scene.Find("Folders/" + folder);
    if (!parent) return 0;
    int residents = 0;
    for (Transform* child : parent->transform().children()) {
        ++residents;
        for (const SpriteRenderer* picture : child->object().GetComponentsInChildren<SpriteRenderer>())
            EXPECT_TRUE(picture->enabled()) << folder << "/" << child->object().name() << " hidden at frame " << frame;
    }
    return residents;
}

/// Every dialog on the screen with its message and its buttons' labels in place; how many.
int CheckDialogsWhole(Scene& scene, int frame) {
    int dialogs = 0;
    scene.Visit([&](SceneObject& obj) {
        const auto* dialog = obj.GetComponent<game::MessageDialog>();
        if (!dialog || !obj.activeInHierarchy()) return true;
        ++dialogs;
        EXPECT_FALSE(dialog->messageText->text().empty()) << "no message at frame " << frame;
        for (const game::LocalizeText* label : obj.GetComponentsInChildren<game::LocalizeText>())
            EXPECT_FALSE(label->object().GetComponent<Text>()->text().empty())
                << label->object().parentObject()->name() << " without its label at frame " << frame;
        return false;
    });
    return dialogs;
}

TEST(FirstLaunchFrames, FromTheTitleToTheHowToEveryFrameShowsTheResidentsAndWholeDialogs) {
    PlaySceneWorld game;
    int frame = 0;
    const auto step = [&] {
        game.Frame();
        ++frame;
        // The default cats and the starting item.
        EXPECT_EQ(CheckResidentsDrawn(game.scene(), "Neko", frame), 3) << "at frame " << frame;
        EXPECT_EQ(CheckResidentsDrawn(game.scene(), "Item", frame), 1) << "at frame " << frame;
        return CheckDialogsWhole(game.scene(), frame);
    };
    // The flow starts on its first frame and shows the title on the next.
    game.Frame();
    for (int i = 0; i < 5; ++i) step();
    ASSERT_TRUE(game.PressDown("StartButton"));
    step();
    game.Release();
    int shown = 0;
    for (int i = 0; i < 30; ++i) shown += step();
    EXPECT_GT(shown, 25) << "the how-to dialog did not open";
}

}  // namespace
}  // namespace wd::scenarios
