/*
 * Follows balloons from their start beyond a side edge to the burst that frees their riders. The
 * early tests check geometry: start patterns, seats, the marks on a balloon and what is drawn in
 * front of what. The later ones release a touch and follow the results through the animator, the
 * folders, the saved counts and records, the sound log and the greeting for a new kind. A balloon
 * with a video mark takes a detour: its release queues a request at the hub, and the answer
 * decides between bursting and being parked. Objects are held by Ref where a test waits for them
 * to go.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ObjectsWorld.h"
#include "content/CreatureTemplates.h"
#include "content/ItemAnimators.h"
#include "content/Scenes.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/ExtensionSceneObject.h"
#include "game/field/ScreenOutside.h"
#include "game/objects/NewKindMoment.h"
#include "tests/support/StoreObserver.h"

namespace wd::game {
namespace {

using test::FolderType;
using Kind = BalloonAction::BalloonType;
using Mark = BalloonAction::OptionObjType;

// Starts a field on an empty temporary folder for each test. The folder is declared first because
// the field is built from its path, and it outlives the field.
class BalloonTest : public ::testing::Test {
protected:
    void SetUp() override { field.Start(); }
    test::TempFolder dir;
    test::ObjectsWorld field{dir.Path()};
};

TEST_F(BalloonTest, SixStartPositionsNeverRepeatAndTheBalloonDriftsTwoHundredthsAFrame) {
    BalloonAction& balloon = field.AddBalloon();
    const auto& limits = GlobalParam::limits();
    const float r = balloon.object().GetComponent<CircleCollider2D>()->radius();
    std::set<int> seen;
    // No pattern has this number, so the first draw is free to give any of them.
    int previous = -1;
    for (int i = 0; i < 200; ++i) {
        // A start on the left turns the step round and a start on the right leaves it, so the
        // expected value is taken from the step before the call.
        const float before = balloon.add.x;
        const int a = balloon.SetStartPosition(previous);
        ASSERT_NE(a, previous);
        seen.insert(a);
        const Vec3 p = balloon.transform().position();
        // Patterns 0 to 2 start on the right and 3 to 5 on the left. The remainder by 3 picks the
        // height: pattern 5 is on the left at 5 % 3 = 2, the high place.
        const bool left = a > 2;
        // One radius beyond the limit, so the balloon starts just out of sight.
        EXPECT_FLOAT_EQ(p.x, left ? limits.limit1.x - r : limits.limit2.x + r);
        EXPECT_FLOAT_EQ(balloon.add.x, left ? -before : before);
        const float heights[] = {limits.limit1.y + r * 1.2f,
                                 (limits.limit1.y + limits.limit2.y) / 2,
                                 limits.limit2.y - r * 1.2f};
        EXPECT_FLOAT_EQ(p.y, heights[a % 3]);
        previous = a;
    }
    EXPECT_EQ(seen.size(), 6u);

    BalloonAction& fresh = field.AddBalloon();
    fresh.SetStartPosition(3);  // never 3 again; from the right unless 4 or 5 is drawn
    while (fresh.SetStartPosition(0) < 3) {
    }
    EXPECT_EQ(fresh.object().GetComponent<ScreenOutside>()->type,
              ScreenOutside::OutType::RightToDestroy);
    EXPECT_FLOAT_EQ(fresh.add.x, 0.02f);
    const float x = fresh.transform().position().x;
    // 30 frames of 0.02 make the 0.6 expected below.
    field.Frame(30);
    EXPECT_NEAR(fresh.transform().position().x, x + 0.6f, 1e-4);
}

TEST_F(BalloonTest, PassengerSeatsFollowTheirNumber) {
    BalloonAction& balloon = field.AddBalloon();
    const Vec3 body = balloon.bodyObj->GetComponent<SpriteRenderer>()->bounds().size;
    // Seats lie on a ring: r is its radius in body widths, a0 the angle of the first seat, and yo
    // lifts the centre by a share of the body's height.
    struct Case {
        int n;
        float r, a0, yo;
    };
    // Two riders sit at angles 0 and pi, 0.2 body widths to either side. Three begin at the top,
    // 120 degrees apart, with the ring lowered by 0.03 of the height. No riders must give an empty
    // list.
    const Case cases[] = {{0, 0, 0, 0},          {1, 0, kPi / 2, 0},
                          {2, 0.2f, 0, 0},       {3, 0.25f, kPi / 2, -0.03f},
                          {4, 0.5f, kPi / 2, 0}, {5, 0.3f, kPi / 2, -0.03f},
                          {7, 0.5f, kPi / 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // Big takes the third count; the Normal call further down takes the first.
        balloon.carryNumber = {0, 0, c.n};
        const auto seats = balloon.GetNekoPosition(Kind::Big);
        ASSERT_EQ(static_cast<int>(seats.size()), c.n);
        for (int i = 0; i < c.n; ++i) {
            const float angle = c.a0 + 2 * kPi * i / c.n;
            // The radius is scaled by the body's width on both axes, so the ring stays a circle
            // even when the body is not square. Only the centre's offset uses the height.
            EXPECT_NEAR(seats[static_cast<size_t>(i)].x, c.r * body.x * std::cos(angle), 1e-4);
            EXPECT_NEAR(seats[static_cast<size_t>(i)].y,
                        c.yo * body.y + c.r * body.x * std::sin(angle), 1e-4);
        }
    }
    // Four: top, left, bottom, right on a ring of half the body's width.
    balloon.carryNumber = {4};
    // Seat 1 is a quarter turn past the top, at angle pi, so its x is -0.5 widths. Seat 0 is at
    // the top, and its height too is measured in widths.
    const auto four = balloon.GetNekoPosition(Kind::Normal);
    EXPECT_NEAR(four[1].x, -0.5f * body.x, 1e-4);
    EXPECT_NEAR(four[0].y, 0.5f * body.x, 1e-4);
}

TEST_F(BalloonTest, MarksSitAboveTowardsTheDriftSide) {
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip);
        FolderControl& folder = field.Folder(FolderType::Balloon);
        // Instantiated straight from the template, so that both marks can be asked for before the
        // start position is drawn.
        SceneObject& obj = field.hub->scene().Instantiate(*folder.template1Array[0]);
        auto& balloon = *obj.GetComponent<BalloonAction>();
        balloon.controlSequence = field.hub;
        balloon.SetCollectionNewFlag(true);
        balloon.SetMovieRewardFlag(true);
        // Passing -1 rules out no pattern, so the draw is repeated until the balloon starts on the
        // wanted side; flip stands for the left.
        while ((balloon.SetStartPosition(-1) > 2) != flip) {
        }
        field.Frame();
        const Vec3 body = balloon.spriteRenderer->bounds().size;
        for (Mark type : {Mark::CollectionNew, Mark::MovieReward}) {
            SceneObject* mark = balloon.optionObj(type);
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->transform().parent(), &balloon.transform());
            // The picture as made, before its own bounce and sway.
            const Sprite& picture = *ExtensionSceneObject::GetFirstSpriteRenderer(*mark)->sprite();
            const float s = field.hub->balloonParam->optionObjScale[static_cast<size_t>(type)];
            // The scale is already in this size, and the height check below multiplies by it once
            // more. With a body 2 high, a picture 1 high and a scale of 0.5, the size is 0.5 and
            // the mark sits at 0.5 * (2 - 0.25) = 0.875.
            const Vec3 size = (picture.LocalMax() - picture.LocalMin()) * s;
            EXPECT_FLOAT_EQ(mark->transform().localScale().x, s);
            const Vec3 at = mark->transform().localPosition();
            // A balloon from the left drifts right and has its marks right of centre, 0.6 of the
            // scaled picture's width away; from the other side it is mirrored.
            EXPECT_NEAR(at.x, (flip ? 0.5f : -0.5f) * 1.2f * size.x, 1e-4);
            EXPECT_NEAR(at.y, 0.5f * (body.y - size.y * s), 1e-4);
        }
        EXPECT_TRUE(balloon.isExistMovieRewardObj());
    }
}

TEST_F(BalloonTest, MarksStayOnScreenWhateverTheStartHeight) {
    const auto& limits = GlobalParam::limits();
    FolderControl& folder = field.Folder(FolderType::Balloon);
    // Runs through each balloon template with each start pattern, because the body's size and the
    // start height both decide how near a mark comes to the top or bottom edge.
    for (size_t look = 0; look < folder.template1Array.size(); ++look)
        for (int pattern = 0; pattern < BalloonAction::kStartPatternCount; ++pattern) {
            SCOPED_TRACE(testing::Message() << "balloon " << look << ", start " << pattern);
            SceneObject& obj = field.hub->scene().Instantiate(*folder.template1Array[look]);
            auto& balloon = *obj.GetComponent<BalloonAction>();
            balloon.controlSequence = field.hub;
            balloon.SetCollectionNewFlag(true);
            balloon.SetMovieRewardFlag(true);
            // The pattern drawn is never the one before, so ask until it comes.
            while (balloon.SetStartPosition(-1) != pattern) {
            }
            field.Frame();
            for (Mark type : {Mark::CollectionNew, Mark::MovieReward}) {
                // World bounds after a frame, so the mark's own animation and the balloon's
                // position are included.
                const Bounds mark =
                    ExtensionSceneObject::GetFirstSpriteRenderer(*balloon.optionObj(type))
                        ->bounds();
                EXPECT_LE(mark.max().y, limits.limit2.y + 1e-4f);
                EXPECT_GE(mark.min().y, limits.limit1.y - 1e-4f);
            }
            // The balloon itself still starts just beyond its side edge.
            EXPECT_EQ(obj.transform().position().x > 0, pattern < 3);
            // Destroyed at once, so that balloons do not pile up over the combinations.
            field.hub->scene().DestroyNow(obj);
        }
}

TEST_F(BalloonTest, TheNewKindMarkIsBigInFrontOfTheRidersAndNeverStill) {
    content::RegisterScenes(field.world.engine);  // the game's sorting layers
    SceneObject& obj =
        field.hub->scene().Instantiate(*field.Folder(FolderType::Balloon).template1Array[0]);
    auto& balloon = *obj.GetComponent<BalloonAction>();
    balloon.controlSequence = field.hub;
    balloon.SetCollectionNewFlag(true);
    // Three riders, as the mark has to be in front of each of them and not just of the first.
    for (int i = 0; i < 3; ++i)
        field.AddChara("N1", obj.transform().position(), CharaAction::StartMode::InBalloon)
            .transform()
            .SetParent(&obj.transform(), true);
    field.Frame(2);
    SpriteRenderer& mark =
        *ExtensionSceneObject::GetFirstSpriteRenderer(*balloon.optionObj(Mark::CollectionNew));
    const Vec3 body = balloon.spriteRenderer->bounds().size;
    EXPECT_GT(mark.bounds().size.x, body.x / 3) << "too small to see on its balloon";
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(DrawOrderOf(mark.object()),
                  DrawOrderOf(*test::ObjectsWorld::Rider(balloon, i).bodyObj));
    // It bounces and sways: over a second its picture takes many sizes and turns.
    std::set<int> sizes, turns;
    // Scales are cut to hundredths and rotations to whole numbers before they enter the sets, so
    // tiny changes do not count as movement. Ten different values in 60 frames are enough.
    for (int frame = 0; frame < 60; ++frame) {
        field.Frame();
        sizes.insert(static_cast<int>(mark.object().transform().localScale().x * 100));
        turns.insert(static_cast<int>(mark.object().transform().localRotation()));
    }
    EXPECT_GE(sizes.size(), 10u);
    EXPECT_GE(turns.size(), 10u);
}

TEST_F(BalloonTest, RidersOfEveryKindDrawInFrontOfTheirBalloonAndBehindItOnceOff) {
    content::RegisterScenes(field.world.engine);  // the game's sorting layers
    std::vector<AnimatorControllerRef> itemGraphs;
    for (int i = 0; i < 5; ++i) itemGraphs.push_back(content::ItemAnimatorController(i));
    // The item folder gets its templates here, for the sake of I1 in the loop below.
    field.Folder(FolderType::Item).template1Array =
        content::ItemTemplates(field.world.engine, itemGraphs);
    for (const char* id : {"N1", "D1", "A1", "I1"}) {
        SCOPED_TRACE(id);
        BalloonAction& balloon = field.AddBalloon();
        CharaAction& rider =
            field.AddChara(id, balloon.transform().position(), CharaAction::StartMode::InBalloon);
        rider.transform().SetParent(&balloon.transform(), true);
        field.Frame(2);
        // Taken once while the rider is aboard and used for both comparisons: the rider must be
        // above this value now and below it after it is set free.
        const double balloonOrder = DrawOrderOf(*balloon.bodyObj);
        EXPECT_GT(DrawOrderOf(*rider.bodyObj), balloonOrder);
        // Set free, it is back among the creatures of the field, under the balloons.
        rider.StartMoving();
        field.Frame(2);
        EXPECT_LT(DrawOrderOf(*rider.bodyObj), balloonOrder);
        // The next kind gets a balloon of its own.
        field.hub->scene().DestroyNow(balloon.object());
    }
}

TEST_F(BalloonTest, ABurstCountsReusesTheOldestSlotsThrowsThePassengersAndGoesWhenTheBurstHasRun) {
    ControlSequence& hub = *field.hub;
    FolderControl& cats = field.Folder(FolderType::Neko);
    std::vector<Ref<SceneObject>> residents;
    std::vector<int> slots;
    // Five cats fill the folder, so each rider set free later must push one out.
    for (int i = 0; i < 5; ++i) {
        CharaAction& cat = field.AddChara("N1", {-3.0f + i, -2, 0});
        // Saving assigns the slot, so saveIndex is read after this call. The slots are noted in
        // order of age, oldest first.
        hub.saveData->SaveNekoData(*cat.param);
        residents.emplace_back(&cat.object());
        slots.push_back(cat.param->saveIndex);
    }
    // The riders take over the slots of the cats they push out, so this number must be the same
    // after the burst.
    const int ring = field.prefs().GetInt("CurrentNumberNeko");
    BalloonAction& balloon = field.AddBalloon(0, 2);
    CharaAction& first = test::ObjectsWorld::Rider(balloon, 0);
    CharaAction& second = test::ObjectsWorld::Rider(balloon, 1);
    first.param->size = 0.75f;
    // The touch alone stops the drift and sets Hold. Counting, saving and bursting wait for the
    // release.
    balloon.TouchObjectBegan();
    EXPECT_EQ(balloon.add, Vec3());
    EXPECT_TRUE(balloon.anim->GetBool("Hold"));
    // Emptied before the release, so that the first line in the log is the first sound of the
    // burst.
    field.mixer->Clear();
    balloon.TouchObjectEnded();

    EXPECT_TRUE(balloon.anim->GetBool("Bomb"));
    EXPECT_EQ(field.prefs().GetInt("GetCountB1"), 1);
    EXPECT_EQ(field.prefs().GetInt("GetCountN1"), 2);
    // The two oldest made room, and their slots went to the riders.
    EXPECT_EQ(first.param->saveIndex, slots[0]);
    EXPECT_EQ(second.param->saveIndex, slots[1]);
    EXPECT_EQ(field.prefs().GetString("ParamNeko" + std::to_string(slots[0])),
              first.param->Param2String());
    EXPECT_EQ(field.prefs().GetInt("CurrentNumberNeko"), ring);
    // The cat pushed out is parked, not destroyed on the spot. With two out and two in, the folder
    // still holds five.
    EXPECT_EQ(residents[0]->transform().parent(), &hub.removeTemporaryFolder()->transform());
    EXPECT_EQ(cats.transform().childCount(), 5);
    EXPECT_EQ(first.transform().parent(), &cats.transform());
    EXPECT_FALSE(first.stopped());
    ASSERT_FALSE(field.mixer->Lines().empty());
    // A search allowed to match at position 0 alone: the line must begin with these words,
    // whatever follows them.
    EXPECT_EQ(field.mixer->Lines()[0].rfind("play pop", 0), 0u);

    // Balloon twice let go: it bursts once.
    balloon.TouchObjectEnded();
    EXPECT_EQ(field.prefs().GetInt("GetCountB1"), 1);

    // The balloon outlasts the release while its burst runs, so its end is watched through a
    // handle.
    Ref<SceneObject> gone = &balloon.object();
    field.Frame();
    EXPECT_EQ(first.anim->currentStateName(), "Jump");
    // The collider is off during the jump and must be on again by the time the balloon has gone.
    EXPECT_FALSE(first.object().GetComponent<Collider2D>()->enabled());
    for (int i = 0; i < 60 && gone; ++i) field.Frame();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(first.object().GetComponent<Collider2D>()->enabled());
    EXPECT_TRUE(second.object().GetComponent<Collider2D>()->enabled());
}

TEST_F(BalloonTest, TwoBalloonsWithOneVoiceBurstingCloseTogetherEachSayItToTheEnd) {
    // One source shared by both balloons, so the second burst asks it to play while the first purr
    // is still sounding.
    auto& voice = field.hub->scene().CreateObject("Purr").AddComponent<AudioSource>();
    voice.SetClip(field.world.engine.services().Find<AudioLibrary>()->Get("purr"));
    BalloonAction& first = field.AddBalloon();
    BalloonAction& second = field.AddBalloon();
    first.catAppearSound = &voice;
    second.catAppearSound = &voice;
    field.mixer->Clear();
    first.TouchObjectEnded();
    field.Frame(30);  // half a second of the purr's two
    second.TouchObjectEnded();
    field.Frame();
    int purrs = 0;
    for (const std::string& line : field.mixer->Lines()) {
        EXPECT_NE(line, "stop purr") << "the first purr cut off";
        // Adds 1 for a matching line and 0 otherwise. Both purrs must have started, and the check
        // above makes sure that neither was stopped.
        purrs += line == "play purr 1.00 once";
    }
    EXPECT_EQ(purrs, 2);
}

// Not a BalloonTest, as that fixture would open the store before the observer exists.
TEST(BalloonBurstTest, ABurstReachesTheDiskInOneCommitThatHoldsEveryCountAndRecord) {
    // Watching starts before the store opens: the observer sees connections opened after it.
    wd::test::StoreObserver observer;
    test::TempFolder dir;
    test::ObjectsWorld field{dir.Path()};
    field.Start();
    for (int i = 0; i < 5; ++i)  // a full folder: each rider pushes a resident out
        field.hub->saveData->SaveNekoData(*field.AddChara("N1", {-3.0f + i, -2, 0}).param);
    BalloonAction& balloon = field.AddBalloon(0, 3);
    std::vector<ParamString*> riders;
    for (int seat = 0; seat < 3; ++seat)
        riders.push_back(test::ObjectsWorld::Rider(balloon, seat).param.get());
    // The touch comes before the reset, so that the commits counted are those of the release
    // alone.
    balloon.TouchObjectBegan();
    observer.Reset();
    balloon.TouchObjectEnded();

    EXPECT_EQ(observer.commits(), 1);
    // Two balloon counts, three riders' counts and records: all in that one commit.
    EXPECT_GE(observer.rowsWritten(), 5);
    // A second store opened on the same folder, so the values come from disk and not from the
    // memory of the running field.
    PreferenceStore onDisk =
        PreferenceStore::Open(dir.Path(), *field.world.engine.services().Find<DebugLog>());
    EXPECT_EQ(onDisk.GetInt("GetCountB1"), 1);
    EXPECT_EQ(onDisk.GetInt("GetCountN1"), 3);
    for (const ParamString* rider : riders)
        EXPECT_EQ(onDisk.GetString("ParamNeko" + std::to_string(rider->saveIndex)),
                  rider->Param2String());
}

TEST_F(BalloonTest, ANewKindIsGreetedOnceAtItsFirstBurstInsideTheScreenAndAKindMetOrUnlistedNever) {
    FolderControl& parking = *field.hub->removeTemporaryFolder();
    // Looks through the parking folder afresh at each call, since greetings come and go while the
    // test runs.
    const auto moments = [&parking] {
        std::vector<SceneObject*> found;
        for (Transform* child : parking.transform().children())
            if (child->object().GetComponent<NewKindMoment>()) found.push_back(&child->object());
        return found;
    };
    // Two riders of a kind never met, at the very top of the screen.
    BalloonAction& first = field.AddBalloon(0, 2, false, "D1");
    // At the top limit a banner above the rider would leave the screen unless it is held down.
    first.transform().SetPosition({0, GlobalParam::limits().limit2.y, 0});
    CharaAction& rider = test::ObjectsWorld::Rider(first, 0);
    first.TouchObjectEnded();
    ASSERT_EQ(moments().size(), 1u) << "one greeting per kind, not per creature";
    SceneObject& moment = *moments()[0];
    // The banner has to keep to the rider's x while the rider moves, without its top crossing the
    // limit.
    for (int frame = 0; frame < 20; ++frame) {
        field.Frame();
        const Bounds banner = moment.GetComponentInChildren<SpriteRenderer>()->bounds();
        EXPECT_NEAR(moment.transform().position().x, rider.transform().position().x, 1e-4f);
        EXPECT_LE(banner.max().y, GlobalParam::limits().limit2.y + 1e-4f);
    }
    EXPECT_EQ(field.Folder(FolderType::OtherAnimal).transform().childCount(), 2)
        << "the moment is no resident";
    Ref<SceneObject> greeting = &moment;
    // A full lifetime on top of the 20 frames already run, so the greeting must be over.
    field.Frame(static_cast<int>(NewKindMoment::kLifeSeconds * 60));
    EXPECT_FALSE(greeting);

    // The same kind again, a kind the collection does not list, and the first cat row, the
    // kind every save starts with, burst for the first time: no greeting.
    BalloonAction& second = field.AddBalloon(0, 1, false, "D1");
    for (const char* kind : {"?", "N1"})
        field.AddChara(kind, second.transform().position(), CharaAction::StartMode::InBalloon)
            .transform()
            .SetParent(&second.transform(), true);
    // Still zero, so the burst below really is the first for this kind, and its missing greeting
    // is not due to an earlier meeting.
    EXPECT_EQ(field.prefs().GetInt("GetCountN1"), 0);
    second.TouchObjectEnded();
    // Two from the first balloon and one from this. The unlisted kind is counted as well, although
    // it gets no greeting.
    EXPECT_EQ(field.prefs().GetInt("GetCountD1"), 3);
    EXPECT_EQ(field.prefs().GetInt("GetCount?"), 1);
    EXPECT_EQ(field.prefs().GetInt("GetCountN1"), 1);
    EXPECT_TRUE(moments().empty());
}

TEST_F(BalloonTest, NewKindsSetFreeSideBySideShowBannersThatDoNotCoverEachOther) {
    FolderControl& parking = *field.hub->removeTemporaryFolder();
    // Two new kinds riding one balloon at the very same point.
    BalloonAction& balloon = field.AddBalloon(0, 0);
    for (const char* kind : {"D1", "A1"})
        field.AddChara(kind, balloon.transform().position(), CharaAction::StartMode::InBalloon)
            .transform()
            .SetParent(&balloon.transform(), true);
    balloon.TouchObjectEnded();
    field.Frame();
    std::vector<Bounds> banners;
    for (Transform* child : parking.transform().children())
        if (child->object().GetComponent<NewKindMoment>())
            banners.push_back(child->object().GetComponentInChildren<SpriteRenderer>()->bounds());
    ASSERT_EQ(banners.size(), 2u);
    // One banner must lie wholly above the other; touching edges are allowed. A gap to the side
    // alone would not pass.
    EXPECT_TRUE(banners[0].max().y <= banners[1].min().y ||
                banners[1].max().y <= banners[0].min().y)
        << "the banners overlap";
}

TEST_F(BalloonTest, AVideoBalloonWaitsInPlaceUntilTheVideoDecides) {
    ControlSequence& hub = *field.hub;
    BalloonAction& watched = field.AddBalloon(0, 1, true);
    // Touched and let go twice before any answer, yet it may stand in the queue once.
    for (int i = 0; i < 2; ++i) {
        watched.TouchObjectBegan();
        // Moves the balloon while it is held, as a drag would. The release must not turn this into
        // speed, so the velocity is checked to be zero.
        watched.transform().Translate({0.2f, 0, 0});
        field.Frame();
        watched.TouchObjectEnded();
    }
    EXPECT_EQ(hub.calledReward.size(), 1u);
    EXPECT_EQ(watched.rigid->velocity(), Vec2());
    EXPECT_FALSE(watched.anim->GetBool("Bomb"));
    EXPECT_EQ(field.prefs().GetInt("GetCountB1"), 0);

    // Queued behind the first balloon. Requests are answered in the order they were made, so the
    // first answer below goes to watched and the second to this one.
    BalloonAction& declined = field.AddBalloon(0, 1, true);
    CharaAction& rider = test::ObjectsWorld::Rider(declined);
    declined.TouchObjectBegan();
    declined.TouchObjectEnded();
    ASSERT_EQ(hub.calledReward.size(), 2u);

    // A watched video takes the mark away and then bursts the balloon as an ordinary release
    // would, count included.
    hub.RemoveCalledReward(true);
    EXPECT_FALSE(watched.isExistMovieRewardObj());
    EXPECT_FALSE(watched.anim->GetBool("Hold"));
    EXPECT_TRUE(watched.anim->GetBool("Bomb"));
    EXPECT_EQ(field.prefs().GetInt("GetCountB1"), 1);

    // A declined video parks the balloon together with its rider. The balloon count stays at 1,
    // and the failure is counted under a key of its own.
    hub.RemoveCalledReward(false);
    EXPECT_EQ(declined.transform().parent(), &hub.removeTemporaryFolder()->transform());
    EXPECT_EQ(rider.transform().parent(), &hub.removeTemporaryFolder()->transform());
    EXPECT_FALSE(declined.object().GetComponent<Collider2D>()->enabled());
    EXPECT_EQ(field.prefs().GetInt("GetCountB1"), 1);
    EXPECT_EQ(field.prefs().GetInt("MovieFailedCount"), 1);
    Ref<SceneObject> balloonObj = &declined.object(), riderObj = &rider.object();
    // Parked objects stay for a short while; within 40 frames both the balloon and its rider must
    // be gone.
    field.Frame(40);
    EXPECT_FALSE(balloonObj);
    EXPECT_FALSE(riderObj);
}

}  // namespace
}  // namespace wd::game
