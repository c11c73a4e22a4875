#include "engine/render/FadeShader.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ShaderLibrary.h"

namespace wd {
namespace {

// How fast the hole widens: its radius grows by kGrowth * t * t screen heights.
constexpr float kGrowth = 0.3f;

// The captured picture's rows run top-down, so v grows downwards on screen.
const char* const kFragmentSource = R"(
precision mediump float;
const float kGrowth = 0.3;  // as kGrowth above, which HoleCoversScreen reckons with
uniform sampler2D _MainTex;
uniform float _Aspect;
uniform float _DebugTime;
uniform float _FadeTime;
uniform vec4 _CircleCenter;
uniform vec4 _DistortionCenter;
uniform float _HoleRadius;
uniform float _HoleRadiusInner;
uniform float _DistortionRadius;
uniform float _DistortionBorder;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    float t = _DebugTime > 0.0 ? _DebugTime : _FadeTime;
    float grow = kGrowth * t * t;
    vec2 p = (v_uv - 0.5) * vec2(_Aspect, -1.0);

    float inner = _HoleRadiusInner + grow;
    float outer = max(_HoleRadius + grow, inner + 0.001);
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
    float phase = t * 5.0;
    float ripple = 1.0 + 0.25 * (six.y * cos(phase) + six.x * sin(phase));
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
    return std::make_shared<Shader>("logo fade", ShaderLibrary::BatchVertexSource(),
                                    kFragmentSource);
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

FadeShader::Regions FadeShader::RegionsAt(const Material& material, float seconds) {
    const Radii radii = RadiiAt(material, seconds);
    const Vec4 centre = material.GetVector("_CircleCenter");
    const float aspect = material.GetFloat("_Aspect");
    // A square of half-side `half` round the centre, in shares of the screen: the shader's x
    // runs over the aspect's width, its y over the height, both from the screen's centre.
    const auto square = [&](float half) {
        return Rect{(centre.x - half) / aspect + 0.5f, centre.y - half + 0.5f, 2 * half / aspect,
                    2 * half};
    };
    Regions regions{square(radii.rimEnd), std::nullopt};
    // The largest square inside the hole's circle; a little short of it, so that no pixel
    // the soft edge still touches is left out.
    const float clearHalf = radii.inner / std::sqrt(2.0f) - 0.002f;
    if (clearHalf > 0) regions.clear = square(clearHalf);
    return regions;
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
