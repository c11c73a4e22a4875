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

/// `window` null: headless. `artTexelsPerUnit`, the texels per world unit the sheets are
/// drawn from, sets the sheet scale (Texture::SetSheetScale) from the screen and the main
/// camera, now and as they change: a screen that shows fewer pixels per unit decodes its
/// sheets smaller. 0 keeps every texel.
Renderer& InstallRendering(Engine& engine, std::unique_ptr<Renderer> renderer, GlContext* window,
                           float artTexelsPerUnit = 0);

}  // namespace wd
