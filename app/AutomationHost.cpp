#include "app/AutomationHost.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiAutomation.h"
#include "game/control/ControlSequence.h"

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

}  // namespace

ScriptHost MakeScriptHost(Engine& engine, const Options& options, std::ostream& out) {
    ScriptHost host{engine, out, options.mouse, {}, {}, {}, {}, {}};
    host.screenshot = [&engine](const std::string& file) {
        Renderer* renderer = engine.services().Find<Renderer>();
        return renderer && renderer->Screenshot(engine, file);
    };
    host.worldToScreen = [&engine](Vec3 world) {
        Camera* camera = Camera::Main(engine);
        return camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
    };
    host.locateButton = [&engine](const std::string& name, Vec2& center) {
        std::string whyNot;
        return UiAutomation::PrepareTap(engine, name, center, whyNot) ? std::string() : whyNot;
    };
    host.prefs = [&engine] { return engine.services().Find<PreferenceStore>()->DumpLines(); };
    host.flowState = [&engine]() -> std::string {
        Animator* flow = FlowAnimator(engine);
        if (!flow) return "-";
        std::string name = flow->currentStateName();
        return name.empty() ? "-" : name;
    };
    return host;
}

}  // namespace wd::app
