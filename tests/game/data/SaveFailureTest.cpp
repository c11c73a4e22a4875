// A disk that fills up while the game runs: the player is told once, play goes on, and when
// there is room again the save catches up with the field as it stands.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "engine/core/Template.h"
#include "game/data/SaveFailureNotice.h"
#include "tests/support/PlayFieldWorld.h"
#include "tests/support/TestChara.h"

namespace wd::game {
namespace {

using test::FolderType;
using test::SaveType;
using test::TestChara;

/// No file of this process may grow past its present size while it lives: the kernel refuses
/// the write as it would on a full disk.
class FullDisk {
public:
    // The file must exist already, since file_size throws otherwise. The limit holds for the whole
    // process, not just for this file.
    explicit FullDisk(const std::filesystem::path& growing) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // By default this signal ends the process; ignored, it lets the write return an error that
        // the store can handle.
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit full = before_;
        // Only the soft limit is lowered. The hard one stays, so the process may raise the soft
        // limit again later.
        full.rlim_cur = std::filesystem::file_size(growing);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    // Lifts the limit even when a failed assertion leaves the test early. Running it a second time
    // only restores the same values.
    ~FullDisk() { SpaceReturns(); }
    void SpaceReturns() {
        // The limit goes back before the signal's handling, so that no write meets the low limit
        // with the default action in force.
        setrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, previous_);
    }

private:
    rlimit before_{};
    void (*previous_)(int) = SIG_DFL;
};

// Matches the prefix at the start of the key only, so the counter CurrentNumberNeko is left out.
// The result has the same shape as the map built from the field and can be compared with it
// directly.
std::map<std::string, std::string> CatSlots(PreferenceStore& prefs) {
    std::map<std::string, std::string> slots;
    for (const std::string& key : prefs.Keys())
        if (key.rfind("ParamNeko", 0) == 0) slots[key] = prefs.GetString(key);
    return slots;
}

TEST(SaveFailureTest, AFullDiskIsToldOnceAndTheFieldIsSavedWhenRoomReturns) {
    test::TempFolder dir;
    test::PlayFieldWorld world(dir.Path());
    SaveFailureNotice* watcher = nullptr;
    std::vector<test::FolderSetup> folders = test::SavingFolders();
    folders[0].fill = [](FolderControl& f) {
        f.template1Array = {
            MakeTemplate("Cat", [](SceneObject& root) { root.AddComponent<TestChara>(); })};
    };
    ControlSequence& hub = world.Start(
        test::SmallCatalogue(), folders, true, 1, [&](Scene& scene, ControlSequence& h) {
            SceneObject& holder = scene.CreateObject("SaveNotice");
            SceneObject& notice = scene.CreateObject("SaveFailed", &holder);
            // The watcher sits on the holder and the notice on a child, so the notice can be
            // hidden while the watcher's own object stays active.
            notice.SetActive(false);
            watcher = &holder.AddComponent<SaveFailureNotice>();
            watcher->controlSequence = &h;
            watcher->notice = &notice;
        });
    hub.LoadAndSetAllFolder();
    world.engine.RunFixedFrame();
    FolderControl& cats = *hub.GetFolder(FolderType::Neko);
    ASSERT_EQ(cats.ResidentCount(), 3);
    for (Transform* child : cats.transform().children())
        child->object().GetComponent<TestChara>()->hub = &hub;

    // SQLite appends commits to this write-ahead log, so holding it at its present size makes the
    // next one fail.
    FullDisk disk(dir / "prefs.sqlite3-wal");
    const size_t linesBefore = world.lines.size();
    // A copy of the first cat's record, slot number included, until AdmitRecord gives it a slot of
    // its own.
    auto joining = std::make_shared<ParamString>(
        *cats.transform().GetChild(0).object().GetComponent<TestChara>()->param);
    joining->size = 0.75f;
    SceneObject* newcomer = hub.AddAnimal({}, joining);
    ASSERT_NE(newcomer, nullptr);
    cats.AdmitRecord(*joining);
    TestChara& leaving = *cats.transform().GetChild(0).object().GetComponent<TestChara>();
    // Noted while the cat is still there, to look for its record in the store later.
    const std::string leavingSlot = "ParamNeko" + std::to_string(leaving.param->saveIndex);
    hub.saveData->DeleteNekoData(*leaving.param);
    leaving.RemoveStart();
    for (int i = 0; i < 20; ++i) hub.saveData->AddKeyNumber(1);
    world.engine.RunFixedFrame();

    // The twenty key changes alone make twenty failures; admitting one cat and deleting another
    // add to them.
    EXPECT_GT(hub.prefs().failedWrites(), 20u);
    EXPECT_TRUE(watcher->notice->activeSelf()) << "the player was not told";
    EXPECT_TRUE(watcher->behind());
    int failureLines = 0;
    for (size_t i = linesBefore; i < world.lines.size(); ++i)
        failureLines += world.lines[i].find("failed") != std::string::npos;
    // More than twenty writes failed, but the log gains a single line about it.
    EXPECT_EQ(failureLines, 1) << "every failed write was logged";
    // The deletion failed as well, so the store still holds the cat that left.
    EXPECT_TRUE(world.prefs().HasKey(leavingSlot));

    // Play goes on under the full disk; the notice goes after a while and does not come back.
    for (int i = 0; i < 60 * 7; ++i) world.engine.RunFixedFrame();
    EXPECT_FALSE(watcher->notice->activeSelf());
    // Hiding the notice does not mean the save caught up: behind stays true until a write
    // succeeds.
    EXPECT_TRUE(watcher->behind());

    disk.SpaceReturns();
    // The test asks for no save here; running frames must be enough to bring the store up to date.
    for (int i = 0; i < 60 * 3; ++i) world.engine.RunFixedFrame();
    EXPECT_FALSE(watcher->behind());
    EXPECT_FALSE(watcher->notice->activeSelf());
    std::map<std::string, std::string> field;
    for (Transform* child : cats.transform().children()) {
        const ParamString& record = *child->object().GetComponent<TestChara>()->param;
        field["ParamNeko" + std::to_string(record.saveIndex)] = record.Param2String();
    }
    // Three cats restored, one joined and one left. Two cats sharing a slot would fall on one key
    // and make this smaller.
    EXPECT_EQ(field.size(), 3u);
    EXPECT_EQ(CatSlots(world.prefs()), field) << "the save did not catch up with the field";
    // Catching up also carries out the deletion that failed, or the cat that left would return at
    // the next load.
    EXPECT_FALSE(world.prefs().HasKey(leavingSlot));
}

}  // namespace
}  // namespace wd::game
