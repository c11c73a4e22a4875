#pragma once
// Whether every shipped file is in the assets folder yet. A desktop has them all from the
// start. A browser page starts on the few files the boot logo shows and fetches the rest while
// it plays, so that a player sees the logo after a fraction of the whole download: whatever
// reads the other files waits for them (the play scene's load, the pictures and sounds got
// ready behind the logo). Without this service every file is there.
#include <functional>
#include <utility>

namespace wd {

class Engine;

class AssetArrival {
public:
    /// `arrived` tells whether the rest of the files are in (once it says so, it goes on
    /// saying so); `takeIn` runs once, the first time it does, before anyone is told.
    AssetArrival(std::function<bool()> arrived, std::function<void()> takeIn)
        : arrived_(std::move(arrived)), takeIn_(std::move(takeIn)) {}

    bool Arrived() {
        if (!takenIn_ && arrived_()) {
            takeIn_();
            takenIn_ = true;
        }
        return takenIn_;
    }

private:
    std::function<bool()> arrived_;
    std::function<void()> takeIn_;
    bool takenIn_ = false;
};

/// Whether every shipped file of `engine`'s game is in: true unless its AssetArrival says not.
bool AssetsArrived(Engine& engine);

}  // namespace wd
