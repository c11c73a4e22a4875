// Riders sit in their balloon's seats on every phone and tablet shape: after five minutes of a
// meadow full of cats, every passenger of every balloon in flight is where its balloon seats
// it, the same offset from the balloon at every shape and at every moment of its flight.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

struct Offset {
    float x, y;
};

/// A balloon kind with its number of passengers: the seats are the same for every such
/// balloon.
using Seating = std::string;

/// The passengers' offsets from their balloon, in child order, for every balloon in flight.
std::vector<std::pair<Seating, std::vector<Offset>>> Riders(const SceneDump& scene) {
    std::vector<std::pair<Seating, std::vector<Offset>>> found;
    const SceneNode* folder = scene.Find("Balloon");
    if (!folder) return found;
    for (const SceneNode* balloon : scene.Children(*folder)) {
        std::vector<Offset> offsets;
        for (const SceneNode* child : scene.Children(*balloon)) {
            // A passenger is a character: it has a body of its own.
            bool character = false;
            for (const SceneNode* part : scene.Children(*child))
                character = character || part->name == "Body";
            if (character) offsets.push_back({child->x - balloon->x, child->y - balloon->y});
        }
        if (!offsets.empty())
            found.emplace_back(balloon->name + " with " + std::to_string(offsets.size()), offsets);
    }
    return found;
}

TEST(ScreenShapesRiders, RidersSitInTheirSeatsOnEveryShapeAfterFiveMinutesOfAFullMeadow) {
    std::string script = std::string(kFirstLaunchToField) + "wait 300\n";
    for (int i = 0; i < 30; ++i) script += "wait 1\nprint-scene\n";
    std::map<Seating, std::vector<Offset>> seats;  // as first seen
    std::map<Seating, std::string> seenAt;
    std::map<Seating, std::set<std::string>> shapesOf;
    for (const char* screen :
         {"1080x1920", "1080x2400", "1170x2532", "768x1024", "1536x2048", "1920x1080"}) {
        SCOPED_TRACE(screen);
        GameRun game;
        game.SeedMeadow(24);
        const GameResult run =
            game.RunScript(script, {"--skip-boot", "--seed", "5", "--screen", screen});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.scenes.size(), 30u);
        int seen = 0;
        for (const SceneDump& scene : run.scenes)
            for (const auto& [seating, offsets] : Riders(scene)) {
                ++seen;
                shapesOf[seating].insert(screen);
                auto [first, fresh] = seats.emplace(seating, offsets);
                if (fresh) seenAt[seating] = screen;
                for (size_t i = 0; i < offsets.size(); ++i) {
                    // Print-scene rounds to hundredths.
                    EXPECT_NEAR(offsets[i].x, first->second[i].x, 0.011f)
                        << seating << ", passenger " << i << ", seated as at " << seenAt[seating];
                    EXPECT_NEAR(offsets[i].y, first->second[i].y, 0.011f)
                        << seating << ", passenger " << i << ", seated as at " << seenAt[seating];
                }
            }
        EXPECT_GT(seen, 0) << "no balloon with passengers flew in thirty seconds";
    }
    // Shapes are compared where one kind of balloon flew at more than one of them.
    int compared = 0;
    for (const auto& [seating, shapes] : shapesOf) compared += shapes.size() > 1;
    EXPECT_GE(compared, 3) << "too few balloon kinds flew at two shapes to compare them";
}

}  // namespace
}  // namespace wd::scenarios
