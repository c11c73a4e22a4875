#pragma once
// Puts UI touch routing into the engine: registers UiInput as a service and runs it once a
// frame at the start of the physics phase, when the frame's input state is ready and before
// any Tick reads it.
namespace wd {

class Engine;
class UiInput;

UiInput& InstallUi(Engine& engine);

}  // namespace wd
