#pragma once
// The renderer service: shaders, the one sprite batcher, the sprite atlas, textures by
// path and fonts by name, and drawing the scenes. A frame draws every shown drawable of
// the active scene and then of the kept scene through the main camera, in one sorted pass.
// Needs a current GL context for its whole life; the app registers it as a service
// (InstallRendering) so components can reach fonts, sprites and materials.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"

namespace wd {

class Engine;
class Camera;
class Camera2D;
class RenderTexture;

class Renderer {
public:
    /// Compiles the shaders and makes the batcher. Throws on driver errors (start-up).
    Renderer();

    ShaderLibrary& shaders() { return shaders_; }
    SpriteBatch& batch() { return batch_; }

    /// Loads the art manifest (assets/art/sprites.txt). Throws with file and line on bad art.
    void LoadAtlas(const std::string& manifestPath);
    const SpriteAtlas& atlas() const { return atlas_; }
    /// A sprite of the atlas by name, or null.
    const Sprite* FindSprite(const std::string& name) const { return atlas_.Find(name); }

    /// A texture file, loaded once per path and wrap mode. Throws naming the file.
    std::shared_ptr<Texture> LoadTexture(const std::string& path,
                                         Texture::Wrap wrap = Texture::Wrap::Clamp);

    /// Loads a font under a name; the first font loaded is the default. Throws naming the file.
    Font& LoadFont(const std::string& name, const std::string& path);
    /// The font of that name; an empty name asks for the default. Null when not loaded.
    Font* FindFont(const std::string& name = "") const;

    /// Draws the scenes through the main camera (or a default view) into the bound
    /// framebuffer of the given size, cleared to the camera's background.
    void RenderScene(Engine& engine, int width, int height);
    /// Draws the scenes through the main camera into a render texture of any size (the
    /// picture is the same as on screen, scaled to the texture).
    void RenderToTexture(Engine& engine, RenderTexture& target);
    /// Draws every camera that has a target texture into it.
    void RenderCameraTargets(Engine& engine);
    /// Draws a frame at the screen's size and writes it as PNG. False (and nothing written)
    /// when the file cannot be written.
    bool Screenshot(Engine& engine, const std::string& path);

private:
    void Draw(Engine& engine, const Camera2D& view, Color background);
    /// The main camera's view at the given size, with its background colour.
    std::pair<Camera2D, Color> MainView(Engine& engine, int width, int height) const;

    ShaderLibrary shaders_;
    SpriteBatch batch_;
    SpriteAtlas atlas_;
    std::map<std::pair<std::string, Texture::Wrap>, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::unique_ptr<Font>> fonts_;
    std::string defaultFont_;
};

}  // namespace wd
