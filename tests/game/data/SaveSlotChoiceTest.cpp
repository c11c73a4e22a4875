// Which slot a newcomer's record takes: never one a creature on the field holds while the
// folder has room, whatever the store says (a write that failed, a record that does not read
// back); and the field saved again after failed writes holds every creature on it.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>

#include "engine/core/Template.h"
#include "tests/support/PlayFieldWorld.h"
#include "tests/support/StoreObserver.h"
#include "tests/support/TestChara.h"

namespace wd::game {
namespace {

using test::FolderType;
using test::TestChara;

constexpr int kCatSlots = 5;  // the cat folder of test::SavingFolders

class SaveSlotChoice : public ::testing::Test {
protected:
    /// The play field on the store as it stands, its cats restored.
    ControlSequence& Start(const std::function<void(PreferenceStore&)>& seed = {}) {
        std::vector<test::FolderSetup> folders = test::SavingFolders();
        folders[0].fill = [](FolderControl& f) {
            f.template1Array = {
                MakeTemplate("Cat", [](SceneObject& root) { root.AddComponent<TestChara>(); })};
        };
        hub = &world.Start(test::SmallCatalogue(), folders);
        if (seed) seed(world.prefs());
        hub->LoadAndSetAllFolder();
        world.engine.RunFixedFrame();
        return *hub;
    }
    FolderControl& cats() { return *hub->GetFolder(FolderType::Neko); }

    /// A cat of row N joins the field from a balloon: its record is admitted to the folder.
    ParamString& Newcomer() {
        auto record = std::make_shared<ParamString>();
        record->CSV2Param(*hub->csvData->dataForDic.Find("N"));
        cats().AdmitRecord(*record);
        hub->AddAnimal({}, record);
        return *record;
    }

    /// Slot key to record text, for every cat on the field.
    std::map<std::string, std::string> Field() {
        std::map<std::string, std::string> field;
        for (Transform* child : cats().transform().children()) {
            const ParamString& record = *child->object().GetComponent<TestChara>()->param;
            field["ParamNeko" + std::to_string(record.saveIndex)] = record.Param2String();
        }
        return field;
    }
    std::map<std::string, std::string> Saved() {
        PreferenceStore onDisk =
            PreferenceStore::Open(dir.Path(), *world.engine.services().Find<DebugLog>());
        std::map<std::string, std::string> slots;
        for (int slot = 0; slot < kCatSlots; ++slot) {
            const std::string key = "ParamNeko" + std::to_string(slot);
            if (onDisk.HasKey(key)) slots[key] = onDisk.GetString(key);
        }
        return slots;
    }

    // Watching starts before the store opens: the observer sees connections opened after it.
    wd::test::StoreObserver observer;
    test::TempFolder dir;
    test::PlayFieldWorld world{dir.Path()};
    ControlSequence* hub = nullptr;
};

TEST_F(SaveSlotChoice, NewcomersWhileWritesFailGetSlotsOfTheirOwnAndAreAllSavedOnceWritesWork) {
    Start();
    ASSERT_EQ(cats().ResidentCount(), 3);
    observer.CutAtCommit(1);  // the disk is full from here on
    const int first = Newcomer().saveIndex;
    const int second = Newcomer().saveIndex;
    EXPECT_NE(first, second) << "two cats were given the slot whose write failed";

    observer.CutAtCommit(0);
    ASSERT_TRUE(hub->saveData->WriteCurrentState());
    EXPECT_EQ(Field().size(), 5u);
    EXPECT_EQ(Saved(), Field()) << "the save did not catch up with the field";
}

TEST_F(SaveSlotChoice, ACatSharingASlotIsGivenAFreeOneWhenTheFieldIsSavedAgain) {
    Start();
    std::vector<ParamString*> records;
    for (Transform* child : cats().transform().children())
        records.push_back(child->object().GetComponent<TestChara>()->param.get());
    ASSERT_EQ(records.size(), 3u);
    records[2]->saveIndex = records[1]->saveIndex;
    world.prefs().SetInt("CurrentNumberNeko", 4);

    ASSERT_TRUE(hub->saveData->WriteCurrentState());
    std::set<int> slots;
    for (const ParamString* record : records) slots.insert(record->saveIndex);
    EXPECT_EQ(slots.size(), 3u);
    EXPECT_EQ(records[2]->saveIndex, 4) << "the free slot at the ring";
    EXPECT_EQ(Saved(), Field());
    EXPECT_EQ(world.prefs().GetInt("CurrentNumberNeko"), 0) << "the ring moves past it";
}

/// The cat slots as seeded: a record of row N, one of a kind the catalogue no longer has, or
/// nothing; the ring at 0.
enum class Seed { Cat, Retired, Empty };

struct ChoiceCase {
    std::vector<Seed> slots;
    int expected;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    for (Seed seed : c.slots)
        *os << (seed == Seed::Cat ? "cat " : seed == Seed::Retired ? "retired " : "empty ");
    *os << "-> slot " << c.expected;
}

class SaveSlotChoiceBesideDamage : public SaveSlotChoice,
                                   public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SaveSlotChoiceBesideDamage, ANewcomerNeverTakesTheSlotOfACatOnTheField) {
    const ChoiceCase& c = GetParam();
    Start([&c](PreferenceStore& prefs) {
        prefs.SetInt("CurrentNumberNeko", 0);
        for (int slot = 0; slot < kCatSlots; ++slot) {
            const std::string key = "ParamNeko" + std::to_string(slot);
            const Seed seed = c.slots[static_cast<size_t>(slot)];
            if (seed == Seed::Empty)
                prefs.DeleteKey(key);
            else
                prefs.SetString(key, seed == Seed::Cat ? "N,0.5,1,0,0,0" : "retired,0.5,1,0,0,0");
        }
    });
    const std::map<std::string, std::string> before = Field();
    EXPECT_EQ(Newcomer().saveIndex, c.expected);
    const std::map<std::string, std::string> saved = Saved();
    for (const auto& [key, text] : before) EXPECT_EQ(saved.at(key), text) << key << " was lost";
}

INSTANTIATE_TEST_SUITE_P(
    SlotsSeeded, SaveSlotChoiceBesideDamage,
    ::testing::Values(
        // A full store with one record that does not read back: its slot goes, no cat's.
        ChoiceCase{{Seed::Cat, Seed::Cat, Seed::Retired, Seed::Cat, Seed::Cat}, 2},
        // An empty slot comes before the damaged record's.
        ChoiceCase{{Seed::Cat, Seed::Retired, Seed::Cat, Seed::Empty, Seed::Cat}, 3}));

}  // namespace
}  // namespace wd::game
