/*
 * Checks which balloons the spawner builds, whom they carry and when they launch. Each test starts
 * a play field on a catalogue, the shipped one or a small one made here, and only then asks for
 * the spawner. The first group builds balloons on demand and parks them outside the folder, so the
 * queue and the passengers can be read without waiting for the timer. The second group runs fixed
 * frames and watches the spawner's folder for launches. Balloon kinds are told from the pool that
 * holds a balloon's row, and random draws are checked over many batches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "SpawnerWorld.h"
#include "engine/core/Engine.h"
#include "engine/platform/PreferenceStore.h"
#include "game/control/GlobalParam.h"
#include "game/data/CSVCell.h"
#include "game/field/FolderBalloonFirst.h"

namespace wd::game {
namespace {

using BalloonType = FolderBalloon::BalloonType;
using test::Row;

/// Cats, a locked animal, an accessory that is never drawn, items and the eleven balloon rows.
std::string SmallCatalogue(int itemKeys = 0, int catKeys = 0) {
    // The key counts decide what can be drawn. With none spent, A1 stays locked behind its 2 keys,
    // while N1 and I1 are open unless a test asks for keys through catKeys or itemKeys.
    std::vector<std::string> rows{
        Row("N1", "001", "Neko", 3, 0, 4, catKeys), Row("?", "", "Neko", 0),
        Row("A1", "002", "OtherAnimal", 5, 0, 0, 2), Row("C1", "003", "Accessory", 0),
        Row("I1", "004", "Item", 1, 2, 0, itemKeys)};
    // The bound is the same constant that Start uses to make the balloon templates, so rows and
    // templates stay equal in number.
    for (int i = 0; i < test::SpawnerWorld::kBalloonRows; ++i)
        rows.push_back(Row("B" + std::to_string(i), "", "Balloon", 1, i));
    return test::Catalogue(rows);
}

// Keeps order and duplicates, because a row's weight shows in a pool only as the number of times
// it is repeated.
std::vector<std::string> IdsOf(const FolderBalloon::Pool& pool) {
    std::vector<std::string> ids;
    for (const auto& cell : pool) ids.push_back(cell->id);
    return ids;
}

// Spells out an expected pool as runs: {{"a", 2}, {"b", 1}} gives a, a, b.
std::vector<std::string> Repeated(std::initializer_list<std::pair<std::string, int>> runs) {
    std::vector<std::string> ids;
    for (const auto& [id, n] : runs) ids.insert(ids.end(), static_cast<size_t>(n), id);
    return ids;
}

class SpawnerTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so no save or queue carries over. Start must
    // run before spawner(), hub() or tuning(), which dereference pointers that it sets.
    test::SpawnerWorld field;
};

TEST_F(SpawnerTest, PoolsRepeatEachBalloonRowByItsWeightInTemplateOrder) {
    std::string catalogue = test::SpawnerWorld::ShippedCatalogue();
    // The last column is the weight. Setting it from 10 to 0 should leave no copy of this row in
    // the pool.
    const std::string sky = "balloon_sky,1,,Balloon,水色の風船,10";
    // Stops here if the shipped row has changed, since replace would throw on a position of npos.
    ASSERT_NE(catalogue.find(sky), std::string::npos);
    catalogue.replace(catalogue.find(sky), sky.size(), "balloon_sky,1,,Balloon,水色の風船,0");
    field.Start(catalogue);
    FolderBalloon& spawner = field.spawner();
    // Weights 12 and 8 give twenty entries, and the sky row with weight 0 gives none.
    EXPECT_EQ(IdsOf(*spawner.PoolOf(BalloonType::Normal)),
              Repeated({{"balloon_pink", 12}, {"balloon_lemon", 8}}));
    EXPECT_EQ(IdsOf(*spawner.PoolOf(BalloonType::Tora)),
              Repeated({{"balloon_tora_orange", 10}, {"balloon_tora_mint", 10}}));
    EXPECT_EQ(IdsOf(*spawner.PoolOf(BalloonType::Item)),
              Repeated({{"balloon_item_gift", 10}, {"balloon_item_cloud", 10}}));
}

TEST_F(SpawnerTest, BatchesStartNormalEndWithAnItemAndHoldOneSpecialInRandomOrder) {
    field.Start();
    FolderBalloon& spawner = field.spawner();
    std::map<BalloonType, int> specials;
    std::set<size_t> specialPlaces;
    for (int batch = 0; batch < 250; ++batch) {
        // Loading empties the queue, so the next build draws a fresh batch and takes its first
        // balloon. What upcoming() then holds is that same batch without its first.
        spawner.LoadAndSetObject();
        BalloonAction& first = field.BuildAndPark();
        EXPECT_EQ(field.KindOf(first), BalloonType::Normal);
        // The parked balloon no longer belongs to the spawner's folder, so the test removes it
        // itself; otherwise 250 of them would pile up in the scene.
        field.world.engine.activeScene()->DestroyNow(first.object());
        const std::vector<BalloonType> rest(spawner.upcoming().begin(), spawner.upcoming().end());
        ASSERT_TRUE(rest.size() == 4 || rest.size() == 5) << rest.size();
        EXPECT_EQ(rest.back(), BalloonType::Item);
        int special = 0;
        // Stops one short of the end, because the closing item balloon is not Normal and would be
        // counted as a special one.
        for (size_t i = 0; i + 1 < rest.size(); ++i) {
            if (rest[i] == BalloonType::Normal) continue;
            ++special;
            ++specials[rest[i]];
            specialPlaces.insert(i);
        }
        EXPECT_EQ(special, 1);
    }
    // Big one time in five, an other animal one in five, an accessory three in five.
    EXPECT_GT(specials[BalloonType::Big], 25);
    // Over 250 batches the expected counts are 50, 50 and 150. The bounds lie about four or more
    // standard deviations away, so a fair draw hardly ever fails.
    EXPECT_LT(specials[BalloonType::Big], 80);
    EXPECT_GT(specials[BalloonType::Tora], 25);
    EXPECT_LT(specials[BalloonType::Tora], 80);
    EXPECT_GT(specials[BalloonType::Accessory], 115);
    EXPECT_LT(specials[BalloonType::Accessory], 185);
    // Place 3 can come up only when five balloons remain; with four remaining the special one sits
    // at 0, 1 or 2.
    EXPECT_EQ(specialPlaces, (std::set<size_t>{0, 1, 2, 3}));
}

TEST_F(SpawnerTest, BalloonsComeInTheOrderOfTheQueue) {
    field.Start();
    FolderBalloon& spawner = field.spawner();
    std::vector<BalloonType> built{field.KindOf(field.BuildAndPark())};
    // Copied before the loop, since each build takes a balloon off the queue. Building exactly
    // this many uses up the batch without comparing against the next one.
    const std::vector<BalloonType> queued(spawner.upcoming().begin(), spawner.upcoming().end());
    for (size_t i = 0; i < queued.size(); ++i) built.push_back(field.KindOf(field.BuildAndPark()));
    std::vector<BalloonType> expected{BalloonType::Normal};
    expected.insert(expected.end(), queued.begin(), queued.end());
    EXPECT_EQ(built, expected);
}

TEST_F(SpawnerTest, WithoutAnimalsOrAccessoriesTheSpecialBalloonIsBig) {
    field.Start(SmallCatalogue());
    // Equal bounds take the chance out of the batch length: one normal balloon, then the special
    // one, then the item.
    field.tuning().randMin = field.tuning().randMax = 1;
    for (int batch = 0; batch < 20; ++batch) {
        field.spawner().LoadAndSetObject();
        BalloonAction& first = field.BuildAndPark();
        EXPECT_EQ(field.KindOf(first), BalloonType::Normal);
        EXPECT_EQ(std::vector<BalloonType>(field.spawner().upcoming().begin(),
                                           field.spawner().upcoming().end()),
                  (std::vector<BalloonType>{BalloonType::Big, BalloonType::Item}));
        field.world.engine.activeScene()->DestroyNow(first.object());
    }
}

TEST_F(SpawnerTest, AnUnlockedKindFillsEverySeatOfTheNextBalloonAndTheBatchGoesOn) {
    field.Start();
    FolderBalloon& spawner = field.spawner();
    field.BuildAndPark();
    // A copy, not a reference, so that it still shows the queue as it was before the featured
    // balloons.
    const std::deque<BalloonType> before = spawner.upcoming();
    spawner.AddUnlock("neko_siamese_point");
    spawner.AddUnlock("animal_penguin");
    // Unlocked kinds are served one to a balloon, in the order they were added.
    BalloonAction& cats = field.BuildAndPark();
    BalloonAction& penguins = field.BuildAndPark();
    EXPECT_EQ(field.KindOf(cats), BalloonType::Normal);
    EXPECT_EQ(cats.balloonParam->csvCell->id,
              "balloon_pink");  // a featured balloon is its pool's first row
    const auto seats = test::SpawnerWorld::Passengers(cats);
    ASSERT_EQ(seats.size(), 3u);
    for (const ParamString* seat : seats) EXPECT_EQ(seat->csvCell->id, "neko_siamese_point");
    // A kind that asks for keys and was never met wears the new-kind mark.
    EXPECT_TRUE(cats.collectionNewFlag());
    EXPECT_FALSE(cats.movieRewardFlag());
    EXPECT_EQ(field.KindOf(penguins), BalloonType::Tora);
    ASSERT_EQ(test::SpawnerWorld::Passengers(penguins).size(), 1u);
    EXPECT_EQ(test::SpawnerWorld::Passengers(penguins)[0]->csvCell->id, "animal_penguin");
    // Featured balloons go ahead of the queue and use up none of it.
    EXPECT_EQ(spawner.upcoming(), before);
}

// The queue of unlocked kinds is not saved: a field loaded again (the next launch) owes the
// balloon to every kind its keys unlocked that no balloon has brought yet, and only to those.
TEST_F(SpawnerTest, AFieldLoadedAgainBringsTheKindsUnlockedButNeverMetFirst) {
    // One saved state of the kind and whether the next balloon owes it a ride. Only 2 keys with 0
    // meetings is owed; 2 keys with 1 meeting, or 1 key with none, is not.
    struct Save {
        const char* what;
        int keysSpent;
        int met;
        bool owed;
    };
    field.Start();
    PreferenceStore& prefs = field.hub().prefs();
    // neko_siamese_point asks for two keys.
    for (const Save& save :
         {Save{"unlocked, never met", 2, 0, true}, Save{"unlocked and met", 2, 1, false},
          Save{"one key short", 1, 0, false}}) {
        SCOPED_TRACE(save.what);
        // The save is written before LoadAndSetObject, because the load is what works out the owed
        // kinds from it.
        prefs.SetInt("UnlockKeyneko_siamese_point", save.keysSpent);
        prefs.SetInt("GetCountneko_siamese_point", save.met);
        field.spawner().LoadAndSetObject();
        BalloonAction& first = field.BuildAndPark();
        const auto seats = test::SpawnerWorld::Passengers(first);
        // all_of is true for an empty list, so a balloon without passengers would otherwise pass
        // as featured.
        ASSERT_FALSE(seats.empty());
        const bool featured = std::all_of(seats.begin(), seats.end(), [](const ParamString* seat) {
            return seat->csvCell->id == "neko_siamese_point";
        });
        EXPECT_EQ(featured, save.owed);
        field.world.engine.activeScene()->DestroyNow(first.object());
    }
}

TEST_F(SpawnerTest, PassengerRecordsFollowTheirBalloonKind) {
    field.Start();
    field.spawner().AddUnlock("neko_rainbow");
    BalloonAction& hidden = field.BuildAndPark();
    // A kind missing from the collection asks for a rewarded video.
    EXPECT_TRUE(hidden.movieRewardFlag());
    for (const ParamString* seat : test::SpawnerWorld::Passengers(hidden)) {
        EXPECT_TRUE(seat->size == 0.5f || seat->size == 0.75f) << seat->size;
        EXPECT_EQ(seat->option, ParamString::OptionType::None);
    }
    // Draw until a big and an item balloon have come.
    bool big = false, item = false;
    // The cap ends the loop even if a kind never comes. 200 balloons make at least 33 batches, and
    // with a big one in every fifth on average the chance of seeing none is below one in a
    // thousand.
    for (int i = 0; i < 200 && !(big && item); ++i) {
        BalloonAction& balloon = field.BuildAndPark();
        const auto seats = test::SpawnerWorld::Passengers(balloon);
        if (field.KindOf(balloon) == BalloonType::Big) {
            big = true;
            ASSERT_EQ(seats.size(), 1u);
            EXPECT_EQ(seats[0]->option, ParamString::OptionType::Big);
            EXPECT_EQ(seats[0]->speed, 0.5f);
        }
        if (field.KindOf(balloon) == BalloonType::Item) {
            item = true;
            ASSERT_EQ(seats.size(), 1u);
            // The balloon's body comes first, then its passenger.
            const CharaAction& chara =
                *balloon.transform().GetChild(1).object().GetComponent<CharaAction>();
            // An assertion that ends the test, because the lines after it read through this
            // pointer.
            ASSERT_NE(chara.refNekoCell, nullptr);
            EXPECT_EQ(chara.refNekoCell->type, FolderControl::FolderType::Neko);
            EXPECT_EQ(seats[0]->pattern, chara.refNekoCell->pattern);
            EXPECT_EQ(chara.startMode, CharaAction::StartMode::InBalloon);
        }
    }
    EXPECT_TRUE(big && item);
}

TEST_F(SpawnerTest, KindsTheCatalogueCannotFillBecomeNormalBalloonsOfCats) {
    // The item asks for five keys and none are spent, so an item balloon has nothing to carry.
    field.Start(SmallCatalogue(/*itemKeys=*/5));
    field.tuning().randMin = field.tuning().randMax = 1;
    // With otherNum at its default this catalogue yields a Big balloon in each batch, which would
    // break the expectation of Normal ones only.
    field.tuning().otherNum = 0;
    field.spawner().AddUnlock("no_such_kind");
    for (int i = 0; i < 3; ++i) {
        BalloonAction& balloon = field.BuildAndPark();
        EXPECT_EQ(field.KindOf(balloon), BalloonType::Normal) << i;
        for (const ParamString* seat : test::SpawnerWorld::Passengers(balloon))
            EXPECT_EQ(seat->csvCell->id, "N1");
    }
}

TEST_F(SpawnerTest, NoBalloonIsBuiltWhenNotEvenACatIsUnlocked) {
    field.Start(SmallCatalogue(0, /*catKeys=*/3));
    // Called directly, because BuildAndPark would go on to fetch the first child of a folder that
    // is expected to be empty.
    field.spawner().MakeNextTemplate();
    EXPECT_EQ(field.next().transform().childCount(), 0);
}

TEST(SpawnTimerSpeed, StretchesTheOneSecondClipToTheWait) {
    // The speed is length divided by wait: 1 / 10 gives 0.1 and 2 / 4 gives 0.5. Waits of 0 and -3
    // both give 10, not a division by zero or a negative speed.
    struct Case {
        float length, wait, speed;
    };
    for (const Case& c :
         {Case{1, 2, 0.5f}, Case{1, 10, 0.1f}, Case{1, 0, 10}, Case{1, -3, 10}, Case{2, 4, 0.5f}})
        EXPECT_FLOAT_EQ(FolderBalloonFirst::AnimationSpeed(c.length, c.wait), c.speed) << c.wait;
}

// Adds launch detection by frame count to the fixture. At 60 frames a second, 120 frames stand for
// two seconds.
class SpawnTimerTest : public SpawnerTest {
protected:
    /// Frames run until a balloon is in flight; -1 when none came within `limit`.
    int FramesUntilLaunch(int limit) {
        // A handle, not the address: a new balloon may take the place of one that has gone.
        const Ref<SceneObject> before = Newest();
        for (int frame = 1; frame <= limit; ++frame) {
            field.world.engine.RunFixedFrame();
            // An empty folder is no launch: the last balloon may have left before the next one
            // comes.
            if (Newest() && Newest() != before.Get()) return frame;
        }
        return -1;
    }
    /// The balloon launched last, while it is still in flight.
    SceneObject* Newest() {
        // The newest balloon is taken to be the folder's last child, so this relies on launches
        // being appended.
        Transform& folder = field.spawner().transform();
        return folder.childCount() ? &folder.GetChild(folder.childCount() - 1).object() : nullptr;
    }
    Animator& timer() { return *field.spawner().object().GetComponent<Animator>(); }
};

TEST_F(SpawnTimerTest, FirstAfterTwoSecondsThenEveryTenAndAPauseHoldsTheTimer) {
    field.Start();
    field.hub().LoadAndSetAllFolder();
    EXPECT_NEAR(FramesUntilLaunch(200), 120, 1);
    // The one-second clip played at 0.1 lasts the ten seconds until the next launch.
    EXPECT_FLOAT_EQ(timer().speed, 0.1f);
    EXPECT_NEAR(FramesUntilLaunch(700), 600, 1);

    for (int i = 0; i < 100; ++i) field.world.engine.RunFixedFrame();
    field.hub().input->pause = true;
    // 900 frames are more than the 500 left of this wait, so a timer that kept running would be
    // caught.
    EXPECT_EQ(FramesUntilLaunch(900), -1);
    EXPECT_FALSE(timer().enabled());
    field.hub().input->pause = false;
    // 100 of the 600 frames had passed before the pause, so 500 remain: the timer resumes and does
    // not start over.
    EXPECT_NEAR(FramesUntilLaunch(700), 500, 2);
}

TEST_F(SpawnTimerTest, ReloadingTheFieldRestartsTheTimingAndTheStartPositions) {
    field.Start();
    field.hub().LoadAndSetAllFolder();
    ASSERT_GT(FramesUntilLaunch(200), 0);
    // Goes halfway into the ten-second wait, so that a timer surviving the reload would launch at
    // the wrong moment.
    for (int i = 0; i < 300; ++i) field.world.engine.RunFixedFrame();
    field.hub().LoadAndSetAllFolder();
    // -1 means that no start position has been used since the load.
    EXPECT_EQ(field.spawner().lastStartPosition(), -1);
    EXPECT_TRUE(field.spawner().upcoming().empty());
    field.world.engine.RunFixedFrame();
    EXPECT_EQ(field.spawner().transform().childCount(), 0);
    // One frame of the 120 was already run above, which leaves 119.
    EXPECT_NEAR(FramesUntilLaunch(200), 119, 1);
}

// With no touch the field fills by itself: the first balloon 2 s after the field is shown,
// then one every 10 s, from the six start positions, never twice the same in a row, each
// batch closed by an item balloon.
TEST_F(SpawnTimerTest, UntouchedFieldLaunchesBatchesOnTime) {
    field.Start();
    field.hub().LoadAndSetAllFolder();
    std::vector<double> times;
    std::vector<int> positions;
    std::vector<BalloonType> kinds;
    const double shown = field.world.engine.time().time();
    // Runs for 36 launches, nearly six minutes of game time, enough to see all start positions and
    // several whole batches.
    while (times.size() < 36) {
        const int frames = FramesUntilLaunch(700);
        ASSERT_GT(frames, 0) << "no balloon after launch " << times.size();
        times.push_back(field.world.engine.time().time() - shown);
        positions.push_back(field.spawner().lastStartPosition());
        Transform& launched =
            field.spawner().transform().GetChild(field.spawner().transform().childCount() - 1);
        const BalloonAction& balloon = *launched.object().GetComponent<BalloonAction>();
        kinds.push_back(field.KindOf(balloon));
        const Vec3 p = launched.position();
        const auto& limits = GlobalParam::limits();
        // Positions 0 to 2 start beyond the upper x limit and 3 to 5 below the lower one.
        EXPECT_TRUE(positions.back() < 3 ? p.x > limits.limit2.x : p.x < limits.limit1.x)
            << positions.back();
    }
    // Measured from the moment of showing, not from the previous launch, so small errors may not
    // add up: launch 35 is due at 352 seconds.
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 2.0 + 10.0 * i, 0.05) << i;
    for (size_t i = 1; i < positions.size(); ++i) EXPECT_NE(positions[i], positions[i - 1]) << i;
    EXPECT_EQ(std::set<int>(positions.begin(), positions.end()), (std::set<int>{0, 1, 2, 3, 4, 5}));
    // Batches of 5 or 6: the first balloon normal, the last (and only that one) an item balloon.
    size_t start = 0;
    int batches = 0;
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Each item balloon closes a batch. For a batch from 0 to 4 the difference is 4, which
        // means five balloons, and the next batch starts at 5.
        if (kinds[i] != BalloonType::Item) continue;
        EXPECT_EQ(kinds[start], BalloonType::Normal);
        EXPECT_TRUE(i - start == 4 || i - start == 5) << "batch ending at " << i;
        start = i + 1;
        ++batches;
    }
    // Even if every batch had six balloons, 36 launches would close six. A batch still open at the
    // end is not counted.
    EXPECT_GE(batches, 5);
}

}  // namespace
}  // namespace wd::game
