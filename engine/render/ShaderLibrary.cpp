#include "engine/render/ShaderLibrary.h"

namespace wd {
namespace {

// Shared by both shaders; a_local is the vertex in the sprite's own units, unflipped, so a
// pattern stays on the same patch of fur whichever way the cat faces.
const char* const kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
attribute vec2 a_local;
uniform mat4 u_viewProj;
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_local;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_local = a_local;
    gl_Position = u_viewProj * vec4(a_position, 0.0, 1.0);
}
)";

// Textures and vertex colours are premultiplied, so a plain product is right.
const char* const kSpriteFragment = R"(
precision mediump float;
uniform sampler2D _MainTex;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(_MainTex, v_uv) * v_color;
}
)";

// The creature's pattern arrives per vertex so that cats in different patterns and turns
// share a draw call: a_local is already the pattern coordinate (the sprite-local position
// turned by "_Dir" and scaled by "_PatternScale"), a_patternPlace the pattern's tile in the
// atlas page.
const char* const kCreatureVertex = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
attribute vec2 a_local;
attribute vec4 a_patternPlace;
uniform mat4 u_viewProj;
uniform vec2 u_patternPage;
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_pattern;
varying vec4 v_patternPlace;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_pattern = a_local;
    v_patternPlace = a_patternPlace / vec4(u_patternPage, u_patternPage);
    gl_Position = u_viewProj * vec4(a_position, 0.0, 1.0);
}
)";

// The tile is found by wrapping the pattern coordinate into it; its border (copied from the
// opposite edges) makes the filtered seam look as a repeating texture's would. High
// precision where there is any: a page is a thousand texels wide.
const char* const kCreatureFragment = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform sampler2D _PatternAtlas;
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_pattern;
varying vec4 v_patternPlace;
void main() {
    vec4 base = texture2D(_MainTex, v_uv);
    float fur = texture2D(_MaskTex, v_uv).a;
    vec4 pattern = texture2D(_PatternAtlas, v_patternPlace.xy + fract(v_pattern) * v_patternPlace.zw);
    // A see-through pattern texel shows white fur, not a hole.
    vec3 patternOverWhite = pattern.rgb + vec3(1.0 - pattern.a);
    vec3 tint = mix(vec3(1.0), patternOverWhite, fur);
    gl_FragColor = vec4(base.rgb * tint, base.a) * v_color;
}
)";

}  // namespace

ShaderLibrary::ShaderLibrary()
    : sprite_(std::make_shared<Shader>("sprite", kVertexSource, kSpriteFragment)),
      creature_(std::make_shared<Shader>("creature", kCreatureVertex, kCreatureFragment)) {}

const char* ShaderLibrary::BatchVertexSource() { return kVertexSource; }

Material ShaderLibrary::SpriteMaterial() const { return Material(sprite_); }

Material ShaderLibrary::CreatureMaterial() const {
    Material material(creature_);
    material.SetFloat("_Dir", 0.0f);
    material.SetFloat("_PatternScale", 1.0f);
    return material;
}

}  // namespace wd
