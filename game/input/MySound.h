#pragma once
// The sound service of the play field: an ambient sound (birds, a breeze) now and then, and
// the sources the other parts play: the creatures' voices a balloon carries and the one-shot
// sounds of items and keys. The looping music sits on a child object and is muted with this
// component while a rewarded video plays.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/control/GameOrder.h"

namespace wd {
class AudioSource;
}

namespace wd::game {

class MySound : public Component {
public:
    /// The one-shot sounds in commonArray, by index.
    enum class SoundType { ItemGet, Liquid, UseKey, Unlock, KeyGet, Max };

    /// Ambient sounds, one of which plays at random intervals.
    std::vector<Ref<AudioSource>> audioArray;
    /// Voices of creatures let out of a burst balloon; the spawner hands one to each balloon.
    std::vector<Ref<AudioSource>> attachArray;
    /// One-shot sounds by SoundType.
    std::vector<Ref<AudioSource>> commonArray;
    /// Shortest and longest pause between two ambient sounds, in seconds.
    float soundRandomMin = 2.0f;
    float soundRandomMax = 3.0f;
    /// Seconds left until the next ambient sound; the first plays on the first frame.
    float timer = 0.0f;

    /// Its place in the game's order (game/control/GameOrder.h).
    static constexpr int kExecutionOrder = order::Of(order::Step::AmbientSound);
    int ExecutionOrder() const override { return kExecutionOrder; }

    /// Counts down and, once below zero, plays a random ambient sound and draws the next pause.
    void Tick() override;

    /// Plays commonArray[type] from its start, if the scene supplied it.
    void PlayCommon(SoundType type);
};

}  // namespace wd::game
