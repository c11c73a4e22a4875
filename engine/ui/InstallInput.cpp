/*
 * Registers the Input service before UI routing is installed; the frame hook keeps a reference, so
 * the service must outlive every call of it.
 */
#include "engine/ui/InstallInput.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/InstallUi.h"

namespace wd {

Input& InstallInput(Engine& engine, bool touchSupported) {
    Input& input = engine.services().Set(std::make_unique<Input>());
    input.SetTouchSupported(touchSupported);
    engine.AddFrameHook(Engine::Phase::Input, [&input] { input.BeginFrame(); });
    InstallUi(engine);
    return input;
}

}  // namespace wd
