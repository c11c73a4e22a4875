#include "engine/render/FadeShader.h"

#include <algorithm>
#include <cmath>

namespace wd {
namespace {

// How fast the hole widens: its radius grows by kGrowth * t * t screen heights.
constexpr float kGrowth = 0.3f;
// The rows round the rim are cut into this many bands, so that the shader runs on little
// more than the rim's ring: at four pieces a band, drawn in two draw calls.
constexpr int kBands = 16;
constexpr float kMargin = 0.002f;

// What is the same for every pixel, the hole's radii and the ripple's phase, is worked out at
// the corners: a software rasteriser would otherwise take a sine and a cosine for each pixel.
// The vertex is as the batch's own shader places it.
const char* const kVertexSource = R"(
const float kGrowth = 0.3;  // as kGrowth above, which HoleCoversScreen reckons with
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform mat4 u_viewProj;
uniform float _DebugTime;
uniform float _FadeTime;
uniform float _HoleRadius;
uniform float _HoleRadiusInner;
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_radii;
varying vec2 v_wave;
void main() {
    float t = _DebugTime > 0.0 ? _DebugTime : _FadeTime;
    float grow = kGrowth * t * t;
    float inner = _HoleRadiusInner + grow;
    v_radii = vec2(inner, max(_HoleRadius + grow, inner + 0.001));
    float phase = t * 5.0;
    v_wave = vec2(cos(phase), sin(phase));
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProj * vec4(a_position, 0.0, 1.0);
}
)";

// The captured picture's rows run top-down, so v grows downwards on screen.
const char* const kFragmentSource = R"(
precision mediump float;
uniform sampler2D _MainTex;
uniform float _Aspect;
uniform vec4 _CircleCenter;
uniform vec4 _DistortionCenter;
uniform float _DistortionRadius;
uniform float _DistortionBorder;
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_radii;  // inside the first nothing is left, from the second the picture is whole
varying vec2 v_wave;   // the cosine and sine of the ripple's phase
void main() {
    vec2 p = (v_uv - 0.5) * vec2(_Aspect, -1.0);
    float inner = v_radii.x;
    float outer = v_radii.y;
    float d = length(p - _CircleCenter.xy);

    // The rim: a band outside the hole where the picture is pulled towards the hole's
    // edge, strongest at the edge, with a slow ripple running round it: six waves round the
    // centre, sin(6 angle + 5 t), from the sixth power of the direction as a complex number
    // rather than from an arc tangent and a sine of every pixel.
    vec2 away = p - _DistortionCenter.xy;
    float r = length(away);
    float band = clamp(1.0 - (d - outer) / max(_DistortionBorder, 0.001), 0.0, 1.0);
    vec2 dir = r > 0.0001 ? away / r : vec2(0.0);
    vec2 twice = vec2(dir.x * dir.x - dir.y * dir.y, 2.0 * dir.x * dir.y);
    vec2 four = vec2(twice.x * twice.x - twice.y * twice.y, 2.0 * twice.x * twice.y);
    vec2 six = vec2(four.x * twice.x - four.y * twice.y, four.x * twice.y + four.y * twice.x);
    float ripple = 1.0 + 0.25 * (six.y * v_wave.x + six.x * v_wave.y);
    float push = _DistortionRadius * band * band * ripple;
    vec2 source = p - dir * push;
    vec2 uv = source / vec2(_Aspect, -1.0) + 0.5;

    vec4 colour = texture2D(_MainTex, uv) * v_color;
    // A soft light on the rim, as if the edge caught the sun.
    colour.rgb += vec3(0.35, 0.3, 0.25) * band * band * colour.a;
    float keep = smoothstep(inner, outer, d);
    gl_FragColor = colour * keep;
}
)";

}  // namespace

std::shared_ptr<const Shader> FadeShader::Create() {
    return std::make_shared<Shader>("logo fade", kVertexSource, kFragmentSource);
}

Material FadeShader::LogoFadeMaterial(std::shared_ptr<const Shader> shader) {
    Material m(std::move(shader));
    m.SetFloat("_Aspect", 9.0f / 16.0f);
    m.SetFloat("_DebugTime", 0.0f);
    m.SetFloat("_FadeTime", 0.0f);
    m.SetVector("_CircleCenter", {0.0f, 0.05f, 0.0f, 0.0f});
    m.SetVector("_DistortionCenter", {0.0f, 0.05f, 0.0f, 0.0f});
    m.SetFloat("_HoleRadiusInner", 0.0f);
    m.SetFloat("_HoleRadius", 0.04f);
    m.SetFloat("_DistortionRadius", 0.05f);
    m.SetFloat("_DistortionBorder", 0.1f);
    return m;
}

namespace {

/// The hole's radii `seconds` into the fade, in screen heights, as the shader reckons them.
struct Radii {
    float inner, outer, rimEnd;
};

Radii RadiiAt(const Material& material, float seconds) {
    const float debugTime = material.GetFloat("_DebugTime");
    const float t = debugTime > 0 ? debugTime : seconds;
    const float grow = kGrowth * t * t;
    const float inner = material.GetFloat("_HoleRadiusInner") + grow;
    const float outer = std::max(material.GetFloat("_HoleRadius") + grow, inner + 0.001f);
    // The rim's bending and light fade out at this distance; past it the picture is as it is.
    return {inner, outer, outer + std::max(material.GetFloat("_DistortionBorder"), 0.001f)};
}

}  // namespace

std::vector<MaterialBand> FadeShader::BandsAt(const Material& material, float seconds) {
    const Radii radii = RadiiAt(material, seconds);
    const Vec4 centre = material.GetVector("_CircleCenter");
    const float aspect = material.GetFloat("_Aspect");
    // In the shader's units round the hole's centre: x over the aspect's width, y over the
    // height. A little margin, so that no pixel the shader changes falls outside the shaded
    // spans and none the soft edge still touches falls inside the clear ones.
    const float shadedRadius = radii.rimEnd + kMargin;
    const float clearRadius = radii.inner - kMargin;
    const float lowest = std::max(-shadedRadius, -0.5f - centre.y);
    const float highest = std::min(shadedRadius, 0.5f - centre.y);
    const auto across = [&](float half) {
        return Span{(centre.x - half) / aspect + 0.5f, (centre.x + half) / aspect + 0.5f};
    };
    std::vector<MaterialBand> bands;
    if (highest <= lowest) return bands;
    for (int i = 0; i < kBands; ++i) {
        const float y0 = lowest + (highest - lowest) * static_cast<float>(i) / kBands;
        const float y1 = lowest + (highest - lowest) * static_cast<float>(i + 1) / kBands;
        // The rim's circle is widest at the band's row nearest the centre, the hole's
        // narrowest at its row farthest from it.
        const float nearest = y0 <= 0 && y1 >= 0 ? 0 : std::min(std::fabs(y0), std::fabs(y1));
        const float farthest = std::max(std::fabs(y0), std::fabs(y1));
        const float shadedHalf = std::sqrt(shadedRadius * shadedRadius - nearest * nearest);
        const float clearHalf =
            clearRadius > farthest ? std::sqrt(clearRadius * clearRadius - farthest * farthest) : 0;
        bands.push_back({Span{centre.y + y0 + 0.5f, centre.y + y1 + 0.5f}, across(shadedHalf),
                         clearHalf > 0 ? across(clearHalf) : Span{}});
    }
    return bands;
}

bool FadeShader::HoleCoversScreen(const Material& material, float seconds) {
    const float inner = RadiiAt(material, seconds).inner;
    const Vec4 centre = material.GetVector("_CircleCenter");
    // The farthest corner of the screen from the hole's centre, in the shader's units.
    const float halfWidth = material.GetFloat("_Aspect") / 2;
    const float dx = halfWidth + std::fabs(centre.x), dy = 0.5f + std::fabs(centre.y);
    return inner > std::sqrt(dx * dx + dy * dy);
}

}  // namespace wd
