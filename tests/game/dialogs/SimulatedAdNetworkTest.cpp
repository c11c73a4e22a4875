/*
 * Runs the simulated rewarded-video network alone in a scene and checks which notifications it
 * sends, and in what order, as fixed frames pass. The fixture's handlers append a word to `heard`
 * for each notification, and the tests compare the whole list, clearing it between phases. Frames
 * last 1/60 s, so the frame counts stand for exact times.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/ui/InstallInput.h"
#include "engine/ui/UiAutomation.h"

namespace wd {
namespace {

/// The shipped ad network alone in a scene, its notifications written down as they arrive,
/// its overlay pressed with scripted touches through the UI's touch routing.
class SimulatedAdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallInput(engine, true);
        engine.services().Set(std::make_unique<Screen>()).Resize(1080, 1920);
        // The builder fills `sdk` while StartScene runs, so the handlers can be set only after
        // that call.
        engine.scenes().Register("T", [this](Scene& scene) {
            sdk = &scene.CreateObject("SimulatedAdNetwork").AddComponent<SimulatedAdNetwork>();
        });
        engine.StartScene("T");
        // Four of the notifications share one signature; this makes a handler for each that drops
        // both arguments and records the label alone.
        auto note = [this](const std::string& what) {
            return [this, what](const std::string&, const std::string&) { heard.push_back(what); };
        };
        RewardedVideoSdk::Handlers h;
        h.prepared = [this](const std::string&) { heard.push_back("prepared"); };
        h.preparationFailed = [this](const std::string&, int code) {
            heard.push_back("no video " + std::to_string(code));
        };
        h.playingStarted = note("started");
        h.playingFinished = note("finished");
        h.playingFailed = note("failed");
        h.closed = note("closed");
        sdk->SetHandlers(std::move(h));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFixedFrame();
    }
    /// A tap on the overlay's button, as the automation's `press` gives it.
    void PressClose() {
        Vec2 at;
        std::string whyNot;
        ASSERT_TRUE(
            UiAutomation::PrepareTap(engine, SimulatedAdNetwork::kCloseButtonName, at, whyNot))
            << whyNot;
        Input& input = *engine.services().Find<Input>();
        // Press and release go into separate frames, so the touch routing sees a touch begin and
        // then end.
        input.QueueTouch(0, Touch::Phase::Began, at);
        Frames(1);
        input.QueueTouch(0, Touch::Phase::Ended, at);
        Frames(2);  // clicked, then the Closed delivered
    }
    /// Asks for a video and waits out the preparation.
    void PrepareVideo() {
        sdk->RequestVideo();
        Frames(60);
        ASSERT_TRUE(sdk->IsVideoReady());
        // Drops "prepared", so the expected lists in the tests begin with the playback.
        heard.clear();
    }

    Engine engine;
    Ref<SimulatedAdNetwork> sdk;
    std::vector<std::string> heard;
};

TEST_F(SimulatedAdNetworkTest, AVideoIsReadyAfterItsPreparationInRealTime) {
    // With game time stopped, the video can get ready only by unscaled time: not at 59 frames, but
    // at the 60th, one full second.
    engine.time().SetTimeScale(0);
    sdk->RequestVideo();
    Frames(59);
    EXPECT_FALSE(sdk->IsVideoReady());
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_TRUE(sdk->IsVideoReady());
    EXPECT_EQ(heard, std::vector<std::string>{"prepared"});

    // The video already prepared is played and closed to use it up, and the extra frame delivers
    // its notifications before the list is cleared. What follows is then the refused request
    // alone.
    sdk->noFill = true;
    sdk->PlayVideo();
    sdk->PressClose();
    Frames(1);
    heard.clear();
    sdk->RequestVideo();
    Frames(61);
    EXPECT_FALSE(sdk->IsVideoReady());
    EXPECT_EQ(heard, std::vector<std::string>{"no video " +
                                              std::to_string(SimulatedAdNetwork::kNoFillError)});
}

TEST_F(SimulatedAdNetworkTest, WatchedToTheEndItFinishesAndClosesAtTheTap) {
    PrepareVideo();
    sdk->PlayVideo();
    EXPECT_FALSE(sdk->IsVideoReady());
    ASSERT_TRUE(sdk->overlay()->activeInHierarchy());
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"started"});
    // About 4.98 of the 5 seconds are left after one frame, so the countdown rounds up. The 299
    // frames that follow complete 300, the full length.
    EXPECT_EQ(sdk->secondsLeft(), 5);
    Frames(299);
    EXPECT_EQ(sdk->playback(), SimulatedAdNetwork::Playback::Finished);
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "finished"}));
    PressClose();
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "finished", "closed"}));
    EXPECT_FALSE(sdk->overlay()->activeSelf());
}

TEST_F(SimulatedAdNetworkTest, SkippedItClosesWithoutFinishingAndAFailedPlayClosesAtOnce) {
    PrepareVideo();
    sdk->PlayVideo();
    // Two of the five seconds, so the close comes before the end and "finished" must be missing.
    Frames(120);
    PressClose();
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "closed"}));
    EXPECT_EQ(sdk->playback(), SimulatedAdNetwork::Playback::None);

    heard.clear();
    // Without a prepared video both notifications arrive within one frame, with no tap on the
    // close button.
    sdk->PlayVideo();  // nothing prepared
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"failed", "closed"}));
    EXPECT_FALSE(sdk->overlay()->activeSelf());
}

}  // namespace
}  // namespace wd
