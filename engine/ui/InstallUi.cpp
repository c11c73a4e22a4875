/*
 * Builds UiInput, hands it to the engine's services and hooks Update, which holds it by reference.
 */
#include "engine/ui/InstallUi.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/UiInput.h"

namespace wd {

UiInput& InstallUi(Engine& engine) {
    UiInput& ui = engine.services().Set(std::make_unique<UiInput>(engine));
    engine.AddFrameHook(Engine::Phase::Physics, [&ui] { ui.Update(); });
    return ui;
}

}  // namespace wd
