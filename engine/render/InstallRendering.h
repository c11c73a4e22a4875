#pragma once
// Puts the renderer into the engine: registers it as a service and draws at the render
// phase of every frame. With a window, each frame is drawn to it and shown; without one
// (headless) only cameras with target textures draw, and screenshots draw on demand, so
// headless frames stay cheap. The GL context must outlive the engine.
#include <memory>

namespace wd {

class Engine;
class GlContext;
class Renderer;

/// `window` null: headless.
Renderer& InstallRendering(Engine& engine, std::unique_ptr<Renderer> renderer, GlContext* window);

}  // namespace wd
