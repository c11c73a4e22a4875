#pragma once
// A display's refresh for a run that has no real one (SDL's offscreen driver presents nothing):
// each frame is shown at the first refresh after its work is done and the next frame begins
// then, as a window with vsync paces the game. What a player sees is the time between frames
// shown: one refresh for a frame done in time, two or more for one that was late.
namespace wd::bench {

class DisplayClock {
public:
    explicit DisplayClock(double refreshesPerSecond);

    /// Sleeps until the refresh that shows the frame just done, and returns the time since the
    /// frame shown before it, in milliseconds (one refresh at the first call).
    double WaitForRefresh();

private:
    double refreshMs_;
    double lastShownMs_ = -1;
};

}  // namespace wd::bench
