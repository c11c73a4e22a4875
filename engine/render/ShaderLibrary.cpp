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

const char* const kCreatureFragment = R"(
precision mediump float;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform sampler2D _PatternTex;
uniform float _Dir;
uniform float _PatternScale;
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_local;
void main() {
    vec4 base = texture2D(_MainTex, v_uv);
    float fur = texture2D(_MaskTex, v_uv).a;
    float c = cos(_Dir);
    float s = sin(_Dir);
    vec2 patternUv = mat2(c, s, -s, c) * v_local * _PatternScale;
    vec4 pattern = texture2D(_PatternTex, patternUv);
    // A see-through pattern texel shows white fur, not a hole.
    vec3 patternOverWhite = pattern.rgb + vec3(1.0 - pattern.a);
    vec3 tint = mix(vec3(1.0), patternOverWhite, fur);
    gl_FragColor = vec4(base.rgb * tint, base.a) * v_color;
}
)";

}  // namespace

ShaderLibrary::ShaderLibrary()
    : sprite_(std::make_shared<Shader>("sprite", kVertexSource, kSpriteFragment)),
      creature_(std::make_shared<Shader>("creature", kVertexSource, kCreatureFragment)) {}

const char* ShaderLibrary::BatchVertexSource() { return kVertexSource; }

Material ShaderLibrary::SpriteMaterial() const { return Material(sprite_); }

Material ShaderLibrary::CreatureMaterial() const {
    Material material(creature_);
    material.SetFloat("_Dir", 0.0f);
    material.SetFloat("_PatternScale", 1.0f);
    return material;
}

}  // namespace wd
