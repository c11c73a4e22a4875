#include <gtest/gtest.h>

#include "DialogWorld.h"
#include "tests/support/TestChara.h"

namespace wd::game {
namespace {

using test::DialogWorld;
using test::FolderSetup;
using test::FolderType;
using test::SaveType;
using test::TestChara;

/// Notes, at the moment the reset report arrives, what the reset has done so far.
class SnapshotSink : public RecordingAnalyticsSink {
public:
    void CustomEvent(const std::string& name, const std::map<std::string, int>& values) override {
        RecordingAnalyticsSink::CustomEvent(name, values);
        if (snapshot) snapshots.push_back(snapshot());
    }
    std::function<std::string()> snapshot;
    std::vector<std::string> snapshots;
};

/// The catalogue ids of the live characters in the folder, in child order.
std::string IdsIn(const FolderControl& folder) {
    std::string ids;
    for (Transform* child : folder.transform().children())
        if (auto* chara = child->object().GetComponent<TestChara>(); chara && chara->param)
            ids += chara->param->csvCell->id;
    return ids;
}

std::vector<FolderSetup> Folders() {
    auto chara = [](FolderControl& f) {
        f.template1Array = {
            MakeTemplate("Chara", [](SceneObject& root) { root.AddComponent<TestChara>(); })};
    };
    return {{FolderType::Neko, 5, SaveType::OverWriteOnly, 5, 1, true, chara},
            {FolderType::Item, 2, SaveType::OverWriteOnly, 2, 1, true, chara},
            {FolderType::Balloon, 10, SaveType::None, 0, 0, false, {}},
            {FolderType::RemoveTemporary, 0, SaveType::None, 0, 0, false, {}}};
}

TEST(ResetTest, YesClearsReloadsSplashesAndReportsInThatOrderThenGoesToTheTitle) {
    DialogWorld w;
    auto sink = std::make_unique<SnapshotSink>();
    SnapshotSink& reports = *sink;
    w.world.engine.services().Set<AnalyticsSink>(std::unique_ptr<AnalyticsSink>(std::move(sink)));
    ControlSequence& hub =
        w.Start(test::ShippedMessages(), DialogWorld::Provider::Stub, Folders(),
                test::Catalogue({test::Row("N", "001", "Neko"), test::Row("P", "004", "Neko"),
                                 test::Row("I1", "002", "Item"), test::Row("B1", "", "Balloon")}));
    w.Frames(1);
    // The field holds two other cats besides the three defaults, and the default item.
    for (int i = 0; i < 2; ++i) {
        ParamString other;
        other.CSV2Param(*hub.csvData->dataForDic.Find("P"));
        hub.saveData->SaveNekoData(other);
    }
    hub.LoadAndSetAllFolder();
    w.Frames(1);
    FolderControl& cats = *hub.GetFolder(FolderType::Neko);
    FolderControl& items = *hub.GetFolder(FolderType::Item);
    FolderControl& parking = *hub.removeTemporaryFolder();
    ASSERT_EQ(cats.transform().childCount(), 5);
    ASSERT_EQ(items.transform().childCount(), 1);

    reports.snapshot = [&] {
        std::string saved;
        for (int slot = 0; slot < 5; ++slot)
            saved += w.prefs().HasKey("ParamNeko" + std::to_string(slot)) ? "N" : "-";
        saved += w.prefs().HasKey("ParamItem0") ? "I" : "-";
        return saved + " field " + IdsIn(cats) + IdsIn(items) + " splash " +
               std::to_string(parking.transform().childCount());
    };
    MessageDialog& dialog =
        *hub.DispDialog(MessageCell::KeyType::ResetWhite)->GetComponent<MessageDialog>();
    w.Frames(1);
    dialog.SelectYes();

    // When the report went out, the saves held only the three new defaults (in the ring's
    // slots 0 to 2; the item is not stored again), the field had been rebuilt from them and
    // the splash stood under the removal folder. The old residents were already gone from
    // their folders, so the report counts what the field holds after the reset.
    ASSERT_EQ(reports.snapshots.size(), 1u);
    EXPECT_EQ(reports.snapshots[0], "NNN--- field NNN splash 2");
    const auto& report = reports.Events().back();
    EXPECT_EQ(report.name, "LaunchData");
    EXPECT_EQ(report.values, (std::map<std::string, int>{{"Item", 0}, {"Neko", 3}}));
    EXPECT_TRUE(w.flow->GetTrigger("Title"));
    w.Frames(2);
    EXPECT_EQ(w.flow->currentStateName(), "Title");
    EXPECT_EQ(w.Dialogs().size(), 0u);
    EXPECT_EQ(IdsIn(cats), "NNN");
    EXPECT_EQ(items.transform().childCount(), 0);
}

TEST(ResetTest, YesForgetsTheBalloonsThatWaitedForAVideo) {
    DialogWorld w;
    ControlSequence& hub =
        w.Start(test::ShippedMessages(), DialogWorld::Provider::Stub, Folders(),
                test::Catalogue({test::Row("N", "001", "Neko"), test::Row("I1", "002", "Item")}));
    w.Frames(1);
    test::TestBalloon& waiting = w.WaitingBalloon("Waiting");
    MessageDialog& dialog =
        *hub.DispDialog(MessageCell::KeyType::ResetWhite)->GetComponent<MessageDialog>();
    w.Frames(1);
    dialog.SelectYes();
    EXPECT_TRUE(hub.calledReward.empty());
    // Nothing is left to ask a video for: the play field, once back, stays on the field.
    hub.CheckCalledReward();
    EXPECT_FALSE(w.flow->GetTrigger("Reward"));
    hub.RemoveCalledReward(true);
    EXPECT_EQ(waiting.settled, "");
    EXPECT_EQ(w.Count("MovieSuccessCount"), 0);
}

}  // namespace
}  // namespace wd::game
