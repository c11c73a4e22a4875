// Draws the collection screen with the game's art in Japanese and in English: the list, a
// detail panel and a lock panel, saved as /tmp/wd-collection-<lang>-<screen>.png for a person
// to look at. The checks keep the pictures honest: marks and creatures draw over their cells,
// and a panel covers the list.
#include <gtest/gtest.h>

#include "CollectionWorld.h"
#include "content/Scenes.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "game/control/GlobalParam.h"
#include "game/data/CSVData.h"
#include "tests/engine/render/RenderTestGl.h"

namespace wd::game {
namespace {

using ObjType = CollectionCell::ObjType;

class CollectionShot : public ::testing::TestWithParam<const char*> {
protected:
    CollectionShot() : w(GetParam()) {
        wd::test::Gl();
        renderer = &InstallRendering(w.world.engine, std::make_unique<Renderer>(), nullptr);
        content::LoadFonts(w.world.engine, *renderer);
    }

    /// Draws a frame, saves it, and reads its pixels back.
    std::unique_ptr<wd::test::Readback> Shot(const std::string& screen) {
        RenderTexture target(540, 960);
        renderer->RenderToTexture(w.world.engine, target);
        const std::string path =
            std::string("/tmp/wd-collection-") + GetParam() + "-" + screen + ".png";
        EXPECT_TRUE(renderer->Screenshot(w.world.engine, path));
        return std::make_unique<wd::test::Readback>(target);
    }
    /// Where a world point lands in the 540 x 960 picture.
    static Vec2 Pixel(Vec3 world) {
        const Rect screen = GlobalParam::limits().limitRect;
        return {(world.x - screen.x) / screen.width * 540,
                (world.y - screen.y) / screen.height * 960};
    }
    static bool Differs(const wd::test::Readback& a, const wd::test::Readback& b, Vec2 at) {
        const std::uint8_t* p = a.At(static_cast<int>(at.x), static_cast<int>(at.y));
        return !b.Is(static_cast<int>(at.x), static_cast<int>(at.y), p, 24);
    }

    test::CollectionWorld w;
    Renderer* renderer = nullptr;
};

TEST_P(CollectionShot, ListDetailAndLockPanel) {
    ControlSequence& hub = w.StartShipped();
    w.prefs().SetInt("ItemKeyNumber", 3);
    std::string locked, fresh;
    for (const auto& [id, row] : hub.csvData->dataForDic) {
        if (!row->isCollection() || row->required_key <= 0) continue;
        if (fresh.empty()) {
            fresh = id;
            w.prefs().SetInt("UnlockKey" + id, row->required_key);
        } else if (locked.empty()) {
            locked = id;
        }
    }
    w.Open();
    w.Frame();
    const auto list = Shot("list");

    ASSERT_TRUE(w.Press("Cell" + fresh));
    w.Frame();
    const auto detail = Shot("detail");
    CollectionCell& freshCell = *w.Cell(fresh);
    // The panel's card covers the list cell under the middle of the screen.
    EXPECT_TRUE(Differs(*list, *detail, {270, 480}));
    w.LetThePanelSettle();
    ASSERT_TRUE(w.Press("Detail"));

    CollectionCell& lockedCell = *w.Cell(locked);
    w.LetTheListSettle();
    ASSERT_TRUE(w.Press("Cell" + locked));
    w.Frame();
    const auto lock = Shot("lock");
    EXPECT_TRUE(Differs(*list, *lock, {270, 480}));
    w.LetThePanelSettle();
    ASSERT_TRUE(w.Press("Lock"));
    w.table().scrollView().SetVerticalNormalizedPosition(1);
    w.Frame();
    const auto back = Shot("back");
    // Marks and creatures draw over their cells: without them the list looks different there.
    for (SceneObject* piece : {lockedCell.obj(ObjType::Question), freshCell.obj(ObjType::Neko)}) {
        ASSERT_TRUE(test::CollectionWorld::Shows(piece));
        // Well up in the body: just above a cat's feet, its pose of the moment may leave the
        // gap between its legs.
        const Vec2 at = Pixel(piece->transform().position() + Vec3{0, 0.3f, 0});
        piece->SetActive(false);
        const auto without = Shot("without");
        piece->SetActive(true);
        EXPECT_TRUE(Differs(*back, *without, at)) << piece->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CollectionShot, ::testing::Values("ja", "en"));

}  // namespace
}  // namespace wd::game
