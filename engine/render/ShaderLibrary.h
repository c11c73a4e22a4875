#pragma once
// The engine's built-in shaders, compiled once per GL context, and the materials made from
// them. Sprites, text and images use the sprite shader (texture x vertex colour); cats and
// other creatures use the creature shader:
//   _MainTex     the sprite sheet (set by the batcher)
//   _MaskTex     fur mask, alpha 1 on fur (the sprite's mask sheet unless set)
//   _PatternTex  a tiling pattern (repeat wrap) multiplied into the fur; unset = plain white
//   _Dir         radians the pattern is turned by
//   _PatternScale  pattern tiles per world unit (1 in CreatureMaterial)
// The pattern is laid in the sprite's own local space, so it walks with the cat. The batcher
// reads the last three per quad and draws the pattern from its PatternAtlas, so creatures
// that differ only in them share a draw call.

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace wd {

class ShaderLibrary {
public:
    /// Compiles the built-in shaders; needs a current GL context. Throws on driver errors.
    ShaderLibrary();

    const std::shared_ptr<const Shader>& SpriteShader() const { return sprite_; }
    const std::shared_ptr<const Shader>& CreatureShader() const { return creature_; }

    /// A fresh material of the sprite shader.
    Material SpriteMaterial() const;
    /// A fresh creature material: no pattern yet, `_Dir` 0, `_PatternScale` 1.
    Material CreatureMaterial() const;

    /// The vertex stage every shader of the batcher shares (position, uv, colour and the
    /// sprite-local position), for shaders built elsewhere on the same vertices.
    static const char* BatchVertexSource();

private:
    std::shared_ptr<const Shader> sprite_;
    std::shared_ptr<const Shader> creature_;
};

}  // namespace wd
