#pragma once
// The real play scene with a crowd on it: "PlayGround" started as the game starts it and
// taken from the title into play as a returning player does, cats of
// the shipped catalogue made by the hub's AddAnimal, and balloons of the real templates from
// the balloon folder. The spawner is stopped, so the crowd is exactly what a benchmark asks.
// Folders keep their authored capacities unless a benchmark lifts them for a bigger crowd.
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/support/GameWorld.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/field/FolderControl.h"

namespace wd {
class PhysicsWorld;
class SceneObject;
}  // namespace wd

namespace wd::game {
class BalloonAction;
class ControlSequence;
class ParamString;
}  // namespace wd::game

namespace wd::bench {

/// Lets go of the oldest balloon in flight of the hub's play field as a tap does, so that it
/// bursts and throws its passengers; false when none flies. Balloons that ask for a video
/// are passed over: the question would hold play until someone answers it.
bool TapOldestBalloon(game::ControlSequence& hub);

class PlayField {
public:
    /// With `drawn`, a headless renderer is installed before the scene starts, so the
    /// creatures get their real materials (a GL context must be current). The screen is the
    /// game's canvas size unless given; the save in `saveDir` if given (see GameWorld).
    explicit PlayField(bool drawn = false, int screenWidth = 1080, int screenHeight = 1920,
                       const std::filesystem::path& saveDir = {});

    GameWorld& world() { return world_; }
    Engine& engine() { return world_.engine(); }
    game::ControlSequence& hub() { return *hub_; }
    PhysicsWorld& physics();

    /// Lets the cat and balloon folders hold at least `cats` and `balloons` (0: no limit).
    void LiftCapacity(int cats, int balloons);
    /// `n` walking cats of the catalogue's cat rows in turn, spread over the screen.
    void AddWalkingCats(int n);
    /// A balloon of the folder's templates in turn, in flight from a side edge, with
    /// `passengers` cats riding at its seats.
    game::BalloonAction& AddBalloon(int passengers = 0);
    /// Adds balloons until `count` of those added are in flight: balloons that crossed the
    /// screen are gone (as in the game), and a long run needs new ones.
    void TopUpBalloons(int count);

    /// Saves a long-time player's field, as the game saves a balloon's passengers: every cat
    /// slot a cat in a coat of its own (one in eight big), every other animal slot an animal.
    /// A game started on the save later shows them all in its first frame.
    void SaveAFullField();

    /// Starts the spawner's timer again: balloons come as in the game.
    void StartSpawning();
    /// TapOldestBalloon on this field.
    bool TapOldestBalloon() { return bench::TapOldestBalloon(*hub_); }

    /// Cats in the cat folder, balloons in the balloon folder.
    int catCount() const;
    int balloonCount() const;

private:
    void EnterGame();
    std::shared_ptr<game::ParamString> Record(const std::string& id) const;
    game::FolderControl& Folder(game::FolderControl::FolderType type) const;

    GameWorld world_;
    game::ControlSequence* hub_ = nullptr;
    std::vector<std::string> catRows_;
    std::string balloonRow_;
    int nextCat_ = 0;
    int nextBalloon_ = 0;
    std::vector<Ref<game::BalloonAction>> balloons_;
};

}  // namespace wd::bench
