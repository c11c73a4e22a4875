/*
 * Plays parsed commands one after another against a live engine. Run hands each to Execute, which
 * advances the game by fixed frames, queues input or writes to the host's output, and returns an
 * empty string or the reason it failed. Time passes only through Frames, so waits and gestures are
 * counted in frames, not by the clock. Press, Move and Release queue one event and run one frame;
 * taps and drags are built from them. The loops that run frames also watch for a stop signal, so a
 * long wait ends early and Run turns the signal into the exit code.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>

#include "app/StopSignal.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace wd::app {

ScriptRunner::ScriptRunner(ScriptHost host, std::vector<ScriptCommand> commands)
    : host_(std::move(host)), commands_(std::move(commands)) {}

int ScriptRunner::Run() {
    for (const ScriptCommand& c : commands_) {
        std::string failure = Execute(c);
        // What a command printed is out before the next runs: whoever reads the output (a
        // test, a benchmark timing the first frame) sees each line when it is true, not
        // when the run ends.
        host_.out.flush();
        // Tested before the failure, because a signal that cuts a wait-for short also makes it
        // return "nothing matched". The signal is the true cause and decides the exit code:
        // SIGTERM, number 15, gives 143 instead of 2.
        if (int signal = StopSignalReceived()) {
            std::fprintf(stderr, "script line %d: stopped by signal %d\n", c.line, signal);
            return ExitCodeForSignal(signal);
        }
        if (!failure.empty()) {
            std::fprintf(stderr, "script line %d: %s\n", c.line, failure.c_str());
            return 2;
        }
    }
    return 0;
}

void ScriptRunner::Frames(long long n) {
    // The signal is looked at before each frame, so once one has arrived no further frame runs,
    // whatever n is. A count of zero runs none.
    for (long long i = 0; i < n && !StopSignalReceived(); ++i)
        host_.engine.RunFixedFrame(kFrameSeconds);
}

void ScriptRunner::RunSeconds(double seconds) {
    // Rounds to the nearest frame: 0.5 s gives 30 frames, while 0.005 s is 0.3 of a frame and
    // gives none.
    Frames(static_cast<long long>(std::llround(seconds / kFrameSeconds)));
}

namespace {
// Dereferences the lookup at once, so Input must be registered with the engine before a script
// runs a gesture or a modifier command.
Input& InputOf(Engine& engine) { return *engine.services().Find<Input>(); }
}  // namespace

// A cat's position is at its feet, below the body a finger picks it up by.
Vec3 GripPoint(const SceneObject& obj) {
    // The offset is given in the object's own space, so it has to go through the transform to
    // become a world point.
    if (const Collider2D* collider = obj.GetComponent<Collider2D>())
        return obj.transform().TransformPoint(Vec3(collider->offset(), 0));
    return obj.transform().position();
}

// Each gesture step is followed by one frame, so every phase is seen by the game.
void ScriptRunner::Press(int finger, Vec2 p) {
    Input& input = InputOf(host_.engine);
    // As a mouse there is a single pointer: the finger number is dropped, here and in Move and
    // Release.
    if (host_.asMouse)
        input.QueueMouseButton(true, p);
    else
        input.QueueTouch(finger, Touch::Phase::Began, p);
    Frames(1);
}

void ScriptRunner::Move(int finger, Vec2 p) {
    Input& input = InputOf(host_.engine);
    if (host_.asMouse)
        input.QueueMouseMove(p);
    else
        input.QueueTouch(finger, Touch::Phase::Moved, p);
    Frames(1);
}

void ScriptRunner::Release(int finger, Vec2 p, bool cancelled) {
    Input& input = InputOf(host_.engine);
    // A mouse has no cancelled phase, so with asMouse a cancelled touch arrives as an ordinary
    // button release.
    if (host_.asMouse)
        input.QueueMouseButton(false, p);
    else
        input.QueueTouch(finger, cancelled ? Touch::Phase::Canceled : Touch::Phase::Ended, p);
    Frames(1);
}

void ScriptRunner::Glide(int finger, Vec2 a, Vec2 b, double seconds) {
    Press(finger, a);
    // At least one step, so that even a drag of 0 s moves to b before it lifts. A drag of 0.1 s
    // makes 6 steps and takes 8 frames in all, with one for the press and one for the release.
    long long steps = std::max(1LL, static_cast<long long>(std::llround(seconds / kFrameSeconds)));
    for (long long i = 1; i <= steps && !StopSignalReceived(); ++i) {
        // Worked out from the step number rather than added up, so rounding does not pile up and
        // the last step has t = 1. With 6 steps the third is at 0.5, halfway from a to b.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        Move(finger, a + (b - a) * t);
    }
    // Also reached when a signal ends the loop early: the release is still queued, but Frames then
    // runs no frame for it.
    Release(finger, b);
}

SceneObject* ScriptRunner::FindObject(const std::string& path) const {
    return host_.engine.Find(path, false, host_.scriptable);
}

std::string ScriptRunner::Execute(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    const auto& n = c.numbers;
    // Reads the x, y pair that starts at index i. For a drag the numbers are finger, x1, y1, x2,
    // y2, seconds, so its ends are point(1) and point(3) and its time is n[5].
    auto point = [&](size_t i) {
        return Vec2{static_cast<float>(n[i]), static_cast<float>(n[i + 1])};
    };
    switch (c.kind) {
        case K::Wait:
            RunSeconds(n[0]);
            return {};
        case K::Frames:
            Frames(static_cast<long long>(n[0]));
            return {};
        case K::Touch: {
            int finger = static_cast<int>(n[0]);
            Vec2 p = point(1);
            if (c.text == "began")
                Press(finger, p);
            else if (c.text == "moved")
                Move(finger, p);
            else
                Release(finger, p, c.text == "cancelled");
            return {};
        }
        case K::Tap:
            // Takes two frames, the finger going down in the first and up in the second, so the
            // game does not get both in one frame.
            Press(0, point(0));
            Release(0, point(0));
            return {};
        case K::Drag:
            Glide(static_cast<int>(n[0]), point(1), point(3), n[5]);
            return {};
        case K::WaitFor: {
            long long frames = static_cast<long long>(std::llround(n[0] / kFrameSeconds));
            // Looks once more than it runs frames: before the first and again after the last. With
            // 0.5 s that is 31 looks around 30 frames, and with 0 s a single look and no frame.
            // The test on i keeps a frame from running after the final look.
            for (long long i = 0; i <= frames && !StopSignalReceived(); ++i) {
                if (FindObject(c.text)) return {};
                if (i < frames) Frames(1);
            }
            return "nothing matched \"" + c.text + "\" within " + std::to_string(n[0]) + " s";
        }
        case K::TapObject:
        case K::DragObject: {
            SceneObject* obj = FindObject(c.text);
            if (!obj) return "no object matches \"" + c.text + "\"";
            // The screen point is taken once, before the press. If the object moves during the
            // gesture, the finger does not follow it.
            Vec2 p = host_.worldToScreen(GripPoint(*obj));
            if (c.kind == K::TapObject) {
                Press(0, p);
                Release(0, p);
            } else {
                // DX and DY are screen pixels added to the grip point, not a target: a grip at
                // (100, 200) with 30 and -50 ends at (130, 150).
                Glide(0, p, p + point(0), n[2]);
            }
            return {};
        }
        case K::Press: {
            Vec2 center;
            std::string failure = host_.locateButton(c.text, center);
            if (!failure.empty()) return failure;
            Press(0, center);
            Release(0, center);
            return {};
        }
        case K::Screenshot:
            return host_.screenshot(c.text) ? std::string() : "cannot write screenshot " + c.text;
        case K::PrintPrefs:
            // The two marker lines are written even when there are no preferences, so a reader can
            // tell an empty dump from one that never came.
            host_.out << "prefs-begin\n";
            for (const std::string& line : host_.prefs()) host_.out << line << "\n";
            host_.out << "prefs-end\n";
            return {};
        case K::PrintScene:
            PrintScene();
            return {};
        case K::PrintState:
            host_.out << "state=" << host_.flowState() << "\n";
            return {};
        case K::PrintText:
            PrintText();
            return {};
        case K::PrintDrawn:
            PrintDrawn();
            return {};
        case K::Resize:
            // As a window resized or a device turned: the game fits itself at the next frame.
            if (Screen* screen = host_.engine.services().Find<Screen>())
                screen->Resize(static_cast<int>(n[0]), static_cast<int>(n[1]));
            return {};
        case K::Modifier:
            InputOf(host_.engine).SetModifierHeld(c.text == "down");
            return {};
        case K::AdNetwork:
            return SetAdNetwork(c.text);
        case K::Max:
            break;
    }
    return "unknown command";
}

std::string ScriptRunner::SetAdNetwork(const std::string& mode) {
    SceneObject* obj = FindObject("SimulatedAdNetwork");
    SimulatedAdNetwork* network = obj ? obj->GetComponent<SimulatedAdNetwork>() : nullptr;
    if (!network) return "no simulated ad network in the scene";
    // "fail-next" only raises its own flag and leaves the no-fill setting as it was. The other two
    // words set that one: "no-fill" passes true and "fill" false.
    if (mode == "fail-next")
        network->failNextPlay = true;
    else
        network->SetNoFill(mode == "no-fill");
    return {};
}

void ScriptRunner::PrintScene() {
    host_.out << "scene-begin\n";
    auto print = [&](Scene& scene) {
        std::function<void(SceneObject&, int)> walk = [&](SceneObject& o, int depth) {
            // Returning here skips the whole subtree, so an active child of an inactive parent is
            // not printed either.
            if (!o.activeSelf()) return;
            Vec3 p = o.transform().position();
            // A line is formatted in a stream of its own, so that fixed and the precision do not
            // stick to host_.out and change how later commands print numbers.
            std::ostringstream line;
            line << std::string(static_cast<size_t>(depth) * 2, ' ') << o.name() << std::fixed
                 << std::setprecision(2) << " pos=(" << p.x << "," << p.y << "," << p.z
                 << ") children=" << o.transform().childCount();
            host_.out << line.str() << "\n";
            for (Transform* child : o.transform().children()) walk(child->object(), depth + 1);
        };
        for (Transform* root : scene.roots()) walk(root->object(), 0);
    };
    // There may be no active scene, in which case only the kept one is printed.
    if (Scene* active = host_.engine.activeScene()) print(*active);
    print(host_.engine.keptScene());
    host_.out << "scene-end\n";
}

void ScriptRunner::VisitShown(
    const std::function<void(SceneObject&, const std::string& path)>& visit) {
    auto walkScene = [&](Scene& scene) {
        std::function<void(SceneObject&, const std::string&)> walk =
            [&](SceneObject& o, const std::string& parent) {
                if (!o.activeSelf()) return;
                // A root's path is its bare name with no leading slash; a child "Play" under the
                // root "Menu" becomes "Menu/Play".
                const std::string path = parent.empty() ? o.name() : parent + "/" + o.name();
                visit(o, path);
                for (Transform* child : o.transform().children()) walk(child->object(), path);
            };
        for (Transform* root : scene.roots()) walk(root->object(), "");
    };
    if (Scene* active = host_.engine.activeScene()) walkScene(*active);
    walkScene(host_.engine.keptScene());
}

void ScriptRunner::PrintText() {
    host_.out << "text-begin\n";
    VisitShown([&](SceneObject& o, const std::string& path) {
        const Text* text = o.GetComponent<Text>();
        if (!text || !text->laidOut()) return;
        std::string shown = text->text();
        // Writes line breaks as a backslash and an n, so a text stays on one output line. The
        // replacement is two characters long, hence at + 2: in "A", newline, "B" the break at 1 is
        // replaced and the search goes on at 3, the "B".
        for (size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at + 2))
            shown.replace(at, 1, "\\n");
        // Overflow is asked first, so a text that was shrunk and still does not fit is reported as
        // "overflows".
        const char* fit = text->overflowed()       ? "overflows"
                          : text->shownScale() < 1 ? "shrunk"
                                                   : "fits";
        host_.out << path << " " << fit << " \"" << shown << "\"\n";
    });
    host_.out << "text-end\n";
}

void ScriptRunner::PrintDrawn() {
    host_.out << "drawn-begin\n";
    auto print = [&](const std::string& path, const char* kind, Vec2 lo, Vec2 hi) {
        std::ostringstream line;
        // Precision 0 rounds the corners to whole pixels.
        line << path << " " << kind << std::fixed << std::setprecision(0) << " " << lo.x << " "
             << lo.y << " " << hi.x << " " << hi.y;
        host_.out << line.str() << "\n";
    };
    auto printRect = [&](const std::string& path, const char* kind, const RectTransform& rect) {
        const Rect r = rect.ScreenRect();
        print(path, kind, r.Min(), r.Max());
    };
    VisitShown([&](SceneObject& o, const std::string& path) {
        // The three checks are independent, so one object can give up to three lines. The sprite
        // comes first because it needs no RectTransform, while text and button take their box from
        // one. A sprite whose alpha is 0 is left out.
        if (const SpriteRenderer* sprite = o.GetComponent<SpriteRenderer>();
            sprite && sprite->IsActiveAndEnabled() && sprite->sprite() && sprite->color().a > 0) {
            const Bounds b = sprite->bounds();
            print(path, "sprite", host_.worldToScreen(b.min()), host_.worldToScreen(b.max()));
        }
        const RectTransform* rect = o.GetComponent<RectTransform>();
        if (!rect) return;
        if (const Text* text = o.GetComponent<Text>();
            text && text->IsActiveAndEnabled() && !text->text().empty())
            printRect(path, "text", *rect);
        if (const Button* button = o.GetComponent<Button>(); button && button->IsActiveAndEnabled())
            printRect(path, "button", *rect);
    });
    host_.out << "drawn-end\n";
}

}  // namespace wd::app
