#include "app/AutomationHost.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SaveFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiAutomation.h"
#include "game/control/ControlSequence.h"
#include "game/objects/BalloonAction.h"

namespace wd::app {

namespace {

/// The animator on the hub's object: its states are the screens.
Animator* FlowAnimator(Engine& engine) {
    Scene* scene = engine.activeScene();
    if (!scene) return nullptr;
    Animator* found = nullptr;
    scene->Visit([&](SceneObject& o) {
        if (found) return false;
        if (o.GetComponent<game::ControlSequence>()) found = o.GetComponent<Animator>();
        return !found;
    });
    return found;
}

/// A balloon whose burst has begun is on its way out, no longer in flight.
bool IsBursting(const SceneObject& obj) {
    const auto* balloon = obj.GetComponent<game::BalloonAction>();
    return balloon && balloon->anim && balloon->anim->GetBool("Bomb");
}

/// Writes the picture beside its target and renames it into place, so that a reader never
/// sees half a picture and a link at the target is replaced, not written through. The save's
/// own files are refused: a picture over the store would lose the save.
bool WriteScreenshot(Engine& engine, const SaveFolder& save, const std::string& file) {
    DebugLog* log = engine.services().Find<DebugLog>();
    auto refuse = [&](const std::string& why) {
        if (log) log->Write("screenshot " + file + ": " + why);
        return false;
    };
    if (save.IsOwnFile(file)) return refuse("that is one of the save's own files");
    Renderer* renderer = engine.services().Find<Renderer>();
    if (!renderer) return refuse("nothing draws in this run");
    const std::string partial = file + ".partial-" + std::to_string(::getpid());
    std::error_code error;
    std::filesystem::remove(partial, error);
    if (!renderer->Screenshot(engine, partial)) {
        std::filesystem::remove(partial, error);
        return refuse("cannot be written");
    }
    std::filesystem::rename(partial, file, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return refuse("cannot be put in place (" + error.message() + ")");
    }
    return true;
}

}  // namespace

ScriptHost MakeScriptHost(Engine& engine, const Options& options, std::ostream& out) {
    // Gestures arrive the way the game reads them: as the mouse where it reads the mouse
    // (asked for with --mouse, or a desktop without a touch screen), else as touches.
    const Input* input = engine.services().Find<Input>();
    const bool asMouse = input ? !input->touchSupported() : options.mouse;
    ScriptHost host{engine, out, asMouse, {}, {}, {}, {}, {}, {}};
    host.screenshot = [&engine, save = SaveFolder(SaveFolder::Resolve(options.saveDir))](
                          const std::string& file) { return WriteScreenshot(engine, save, file); };
    host.scriptable = [](const SceneObject& obj) { return !IsBursting(obj); };
    host.worldToScreen = [&engine](Vec3 world) {
        Camera* camera = Camera::Main(engine);
        return camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
    };
    host.locateButton = [&engine](const std::string& name, Vec2& center) {
        std::string whyNot;
        return UiAutomation::PrepareTap(engine, name, center, whyNot) ? std::string() : whyNot;
    };
    host.prefs = [&engine] { return engine.services().Find<PreferenceStore>()->DumpLines(); };
    host.flowState = [&engine] { return FlowStateName(engine); };
    return host;
}

std::string FlowStateName(Engine& engine) {
    Animator* flow = FlowAnimator(engine);
    if (!flow) return "-";
    std::string name = flow->currentStateName();
    return name.empty() ? "-" : name;
}

}  // namespace wd::app
