#pragma once
// Runs an automation script against the running game: each command drives frames, queues
// touches (or mouse events with --mouse) through the normal input path, or prints state.
// A command that cannot be carried out stops the run with its line number.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/core/Math.h"

namespace wd {
class Engine;
class SceneObject;
}  // namespace wd

namespace wd::app {

/// What the runner needs from the app beyond the engine.
struct ScriptHost {
    Engine& engine;
    std::ostream& out;
    /// Script gestures arrive as the mouse instead of as touches.
    bool asMouse = false;
    /// Writes a screenshot; false when it cannot be written.
    std::function<bool(const std::string& file)> screenshot;
    /// The world-to-screen conversion of the main camera (pixels, origin bottom-left).
    std::function<Vec2(Vec3 world)> worldToScreen;
    /// Finds the UI button of that object name and brings it into view; its screen centre,
    /// or an empty message on success and the reason otherwise.
    std::function<std::string(const std::string& name, Vec2& center)> locateButton;
    /// The preference dump, one key=value a line.
    std::function<std::vector<std::string>()> prefs;
    /// The flow animator's current state, "-" where there is none.
    std::function<std::string()> flowState;
    /// Whether a path's match is one a script means (a balloon that is bursting is no longer
    /// "in flight"); unset takes every match.
    std::function<bool(const SceneObject&)> scriptable;
};

/// Where a finger lands to take hold of the object: the middle of its collider, else its
/// position (world coordinates).
Vec3 GripPoint(const SceneObject& obj);

class ScriptRunner {
public:
    ScriptRunner(ScriptHost host, std::vector<ScriptCommand> commands);
    /// Runs every command; 0, or 2 after printing the failing line's reason to stderr.
    int Run();

    static constexpr double kFrameSeconds = 1.0 / 60.0;

private:
    /// Carries out one command; an empty string on success, else the reason.
    std::string Execute(const ScriptCommand& c);
    void Frames(long long n);
    void RunSeconds(double seconds);
    void Press(int finger, Vec2 p);
    void Move(int finger, Vec2 p);
    void Release(int finger, Vec2 p, bool cancelled = false);
    /// Moves a pressed finger from a to b over `seconds`, one step a frame, then lifts it.
    void Glide(int finger, Vec2 a, Vec2 b, double seconds);
    SceneObject* FindObject(const std::string& path) const;
    /// The simulated ad network's failure aids: no video found, or the next play failing.
    std::string SetAdNetwork(const std::string& mode);
    void PrintScene();
    /// Every text laid out at the last drawing, on a line each between "text-begin" and
    /// "text-end": its object path, "fits", "shrunk" or "overflows", and the text.
    void PrintText();
    /// What is on screen, on a line each between "drawn-begin" and "drawn-end": its object
    /// path, "sprite", "text" or "button", and its box in screen pixels (x0 y0 x1 y1, origin
    /// bottom-left), so that a test can tell what lies under a notch.
    void PrintDrawn();
    /// Every active object of the active and the kept scene, parents first, with its path.
    void VisitShown(const std::function<void(SceneObject&, const std::string& path)>& visit);

    ScriptHost host_;
    std::vector<ScriptCommand> commands_;
};

}  // namespace wd::app
