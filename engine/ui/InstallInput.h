#pragma once
// Puts touch input into the engine: the Input service, its BeginFrame at the start of every
// frame's input phase, and UI touch routing after it (InstallUi).
namespace wd {

class Engine;
class Input;

/// `touchSupported` is what the device reports: touches when true, the mouse otherwise.
Input& InstallInput(Engine& engine, bool touchSupported);

}  // namespace wd
