#pragma once
// What a drawable component gets when the frame is drawn: the batcher to queue quads on,
// the renderer (fonts, atlas, shaders) and the camera the frame is seen through.
namespace wd {

class SpriteBatch;
class Renderer;
class Camera2D;

struct RenderContext {
    SpriteBatch& batch;
    Renderer& renderer;
    const Camera2D& camera;
};

}  // namespace wd
