// What a player hears around a rewarded video, in the game's own play scene: the field is
// quiet while the video plays, and the balloon the video was watched for bursts as loudly as
// any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutomationHost.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/PlaySceneWorld.h"

namespace wd::game {
namespace {

using scenarios::PlaySceneWorld;
using Entry = RecordingMixer::Entry;

/// Plays `script` on the world's game, as --script plays it on the binary; its exit code.
int Play(PlaySceneWorld& world, const std::string& script) {
    app::ScriptError error;
    auto commands = app::ParseScript(script, error);
    EXPECT_TRUE(commands) << error.line << ": " << error.message;
    if (!commands) return -1;
    app::Options options;
    options.headless = true;
    std::ostringstream out;
    return app::ScriptRunner(app::MakeScriptHost(world.engine, options, out), std::move(*commands))
        .Run();
}

/// The clips started after `from` seconds of play and before `until`.
std::vector<std::string> PlayedBetween(const RecordingMixer& sounds, double from, double until) {
    std::vector<std::string> clips;
    for (const Entry& e : sounds.entries())
        if (e.kind == Entry::Kind::Play && e.time > from && e.time < until) clips.push_back(e.clip);
    return clips;
}

bool Holds(const std::vector<std::string>& clips, const std::string& clip) {
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

TEST(RewardSound, TheBalloonAVideoWasWatchedForBurstsWithItsPop) {
    // With seed 13 the second balloon wears the video mark (as in the scenario tests).
    PlaySceneWorld world(13, content::kPlaySceneName, PlaySceneWorld::Sound::Recorded);
    // The simulated network readies a video in 1 s and plays it for 5 s.
    ASSERT_EQ(Play(world,
                   "wait-for StartButton 2\npress StartButton\nwait-for OkButton 2\n"
                   "press OkButton\nwait-for Balloon/*/MarkVideo 13\nwait 3\n"
                   "tap-object Balloon/*\nwait 0.5\npress YesButton\nwait 0.1\n"),
              0);
    const double started = world.engine.time().time();
    ASSERT_EQ(Play(world, "wait 7\n"), 0);
    const double closed = world.engine.time().time();
    ASSERT_EQ(Play(world, "press AdCloseButton\nwait 1.5\n"), 0);
    ASSERT_EQ(world.engine.services().Find<PreferenceStore>()->GetInt("MovieSuccessCount"), 1);

    // While the video plays the meadow's ambient sounds wait.
    const std::vector<std::string> underTheVideo = PlayedBetween(*world.sounds, started, closed);
    for (const char* ambient : {"birds1", "birds2", "breeze"})
        EXPECT_FALSE(Holds(underTheVideo, ambient)) << ambient;
    const std::vector<std::string> after = PlayedBetween(*world.sounds, closed, 1e9);
    EXPECT_TRUE(Holds(after, "pop") || Holds(after, "pop2")) << "the balloon burst in silence";
}

}  // namespace
}  // namespace wd::game
