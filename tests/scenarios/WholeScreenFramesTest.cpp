// Screens frame by frame, from the frame they appear in: no frame shows the play field without
// its residents, a dialog or screen without its texts, or the collection without its list.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizeText.h"
#include "game/dialogs/MessageDialog.h"
#include "tests/support/PlaySceneWorld.h"

namespace wd::scenarios {
namespace {

/// The residents under a folder, each of whose pictures in sight must be drawn.
int CheckResidentsDrawn(Scene& scene, const std::string& folder, int frame) {
    SceneObject* parent = scene.Find("Folders/" + folder);
    if (!parent) return 0;
    int residents = 0;
    for (Transform* child : parent->transform().children()) {
        ++residents;
        for (const SpriteRenderer* picture :
             child->object().GetComponentsInChildren<SpriteRenderer>())
            EXPECT_TRUE(picture->enabled())
                << folder << "/" << child->object().name() << " hidden at frame " << frame;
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
                << label->object().parentObject()->name() << " without its label at frame "
                << frame;
        return false;
    });
    return dialogs;
}

/// Every label in sight with its text in place; how many there are.
int CheckLabelsWhole(Scene& scene, int frame) {
    int labels = 0;
    scene.Visit([&](SceneObject& obj) {
        if (!obj.activeInHierarchy()) return false;
        const auto* label = obj.GetComponent<game::LocalizeText>();
        if (!label) return true;
        ++labels;
        const Text* text = obj.GetComponent<Text>();
        EXPECT_FALSE(text && text->text().empty())
            << obj.parentObject()->name() << "/" << obj.name() << " without its text at frame "
            << frame;
        return true;
    });
    return labels;
}

/// Presses the button through the touch path and runs the frames of the press.
void Press(PlaySceneWorld& game, const std::string& name, const std::function<void()>& frame) {
    ASSERT_TRUE(game.PressDown(name)) << name;
    frame();
    game.Release();
    frame();
}

TEST(WholeScreenFrames, FromTheTitleToTheHowToEveryFrameShowsTheResidentsAndWholeDialogs) {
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

TEST(WholeScreenFrames, TheCollectionAndTheSettingsShowWholeFromTheirFirstFrame) {
    PlaySceneWorld game;
    int frame = 0;
    const auto step = [&] {
        game.Frame();
        ++frame;
        CheckLabelsWhole(game.scene(), frame);
        CheckDialogsWhole(game.scene(), frame);
        const SceneObject* collection = game.scene().Find("CollectionScreen");
        if (collection && collection->activeInHierarchy()) {
            EXPECT_NE(game.scene().Find("Cellneko_orange_tabby"), nullptr)
                << "an empty list at frame " << frame;
        }
    };
    for (int i = 0; i < 3; ++i) step();
    Press(game, "StartButton", step);
    for (int i = 0; i < 3; ++i) step();
    Press(game, "OkButton", step);
    for (int i = 0; i < 30; ++i) step();
    Press(game, "CollectionButton", step);
    for (int i = 0; i < 30; ++i) step();
    ASSERT_TRUE(game.scene().Find("CollectionScreen")->activeInHierarchy());
    Press(game, "BackButton", step);
    for (int i = 0; i < 30; ++i) step();
    Press(game, "SettingsButton", step);
    for (int i = 0; i < 5; ++i) step();
    EXPECT_GT(CheckLabelsWhole(game.scene(), frame), 2) << "the settings screen did not open";
}

}  // namespace
}  // namespace wd::scenarios
