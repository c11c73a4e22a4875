// A key item gives its key in the commit that takes the item out of the save, whether it is let
// go on the field or leaves a bursting balloon: the game killed at any commit keeps the item or
// the key, never neither (nor both).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "content/ItemAnimators.h"
#include "content/Roster.h"
#include "game/objects/ItemAction.h"
#include "tests/game/objects/ObjectsWorld.h"
#include "tests/support/StoreObserver.h"

namespace wd::game {
namespace {

using test::FolderType;

enum class Use { LetGoOnTheField, BurstFromABalloon };

struct KeyCase {
    Use use;
    /// The commit at which the game is cut off; one past the last lets every commit through.
    int cutAt;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << (c.use == Use::LetGoOnTheField ? "let go" : "burst") << ", cut at commit " << c.cutAt;
}

class ItemKeyCommit : public ::testing::TestWithParam<KeyCase> {
protected:
    void SetUp() override {
        field.Start();
        // The items with their authored effects, the key's among them.
        std::vector<AnimatorControllerRef> graphs;
        for (size_t i = 0; i < content::roster::kItemTemplates.size(); ++i)
            graphs.push_back(content::ItemAnimatorController(static_cast<int>(i)));
        field.Folder(FolderType::Item).template1Array =
            content::ItemTemplates(field.world.engine, graphs);
    }

    /// An item of the key's template, made by the hub at `p` in `mode`.
    ItemAction& AddKey(Vec3 p, CharaAction::StartMode mode) {
        const auto& names = content::roster::kItemTemplates;
        std::shared_ptr<ParamString> record = field.Record("I1");
        record->index =
            static_cast<int>(std::find(names.begin(), names.end(), "Key") - names.begin());
        auto& key = *field.hub->AddAnimal(p, record)->GetComponent<ItemAction>();
        key.startMode = mode;
        return key;
    }

    // Watching starts before the store opens: the observer sees connections opened after it.
    wd::test::StoreObserver observer;
    test::TempFolder dir;
    test::ObjectsWorld field{dir.Path()};
};

TEST_P(ItemKeyCommit, TheSaveKeepsTheItemOrItsKey) {
    const KeyCase c = GetParam();
    std::string slot;
    if (c.use == Use::LetGoOnTheField) {
        ItemAction& key = AddKey({0, -2, 0}, CharaAction::StartMode::Normal);
        field.hub->saveData->SaveNekoData(*key.param);
        slot = "ParamItem" + std::to_string(key.param->saveIndex);
        field.Frame();
        observer.CutAtCommit(c.cutAt);
        key.TouchObjectBegan();
        key.TouchObjectEnded();
    } else {
        BalloonAction& balloon = field.AddBalloon();
        AddKey(balloon.transform().position(), CharaAction::StartMode::InBalloon)
            .transform()
            .SetParent(&balloon.transform(), true);
        field.Frame();
        observer.CutAtCommit(c.cutAt);
        balloon.TouchObjectBegan();
        balloon.TouchObjectEnded();
    }
    // The key flies to the book button and the item vanishes.
    field.Frame(60 * 3);
    observer.CutAtCommit(0);

    PreferenceStore onDisk =
        PreferenceStore::Open(dir.Path(), *field.world.engine.services().Find<DebugLog>());
    const int keys = onDisk.GetInt("ItemKeyNumber");
    if (c.use == Use::LetGoOnTheField) {
        EXPECT_EQ(keys + (onDisk.HasKey(slot) ? 1 : 0), 1)
            << keys << " keys, the item " << (onDisk.HasKey(slot) ? "kept" : "gone");
    } else {
        // The burst kept (its balloon counted) brings the key with it.
        EXPECT_EQ(keys, onDisk.GetInt("GetCountB1"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    KilledAtEachCommit, ItemKeyCommit,
    ::testing::Values(KeyCase{Use::LetGoOnTheField, 1}, KeyCase{Use::LetGoOnTheField, 2},
                      KeyCase{Use::LetGoOnTheField, 3}, KeyCase{Use::BurstFromABalloon, 1},
                      KeyCase{Use::BurstFromABalloon, 2}, KeyCase{Use::BurstFromABalloon, 3}));

}  // namespace
}  // namespace wd::game
