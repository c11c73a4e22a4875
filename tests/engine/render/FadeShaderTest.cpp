// The logo's fade must look as it did when every pixel took an arc tangent and a sine, and
// the moment it reports the hole as covering the screen must be one from which it draws
// nothing: the image stops drawing then.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "RenderTestGl.h"
#include "engine/render/Camera2D.h"
#include "engine/render/FadeShader.h"
#include "engine/render/SpriteBatch.h"

namespace wd {
namespace {

// A 9:16 target of 129600 pixels; the picture is loaded at this size too, so a texel meets a
// pixel.
constexpr int kWidth = 270;
constexpr int kHeight = 480;
const std::string kBackground = std::string(WD_SOURCE_DIR) + "/assets/art/background.png";

// The fade as first written: the ripple's angle by an arc tangent and its wave by a sine.
const char* const kFirstFade = R"(
precision mediump float;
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
    float grow = 0.3 * t * t;
    vec2 p = (v_uv - 0.5) * vec2(_Aspect, -1.0);
    float inner = _HoleRadiusInner + grow;
    float outer = max(_HoleRadius + grow, inner + 0.001);
    float d = length(p - _CircleCenter.xy);
    vec2 away = p - _DistortionCenter.xy;
    float r = length(away);
    float band = clamp(1.0 - (d - outer) / max(_DistortionBorder, 0.001), 0.0, 1.0);
    float angle = atan(away.y, away.x);
    float ripple = 1.0 + 0.25 * sin(angle * 6.0 + t * 5.0);
    float push = _DistortionRadius * band * band * ripple;
    vec2 dir = r > 0.0001 ? away / r : vec2(0.0);
    vec2 source = p - dir * push;
    vec2 uv = source / vec2(_Aspect, -1.0) + 0.5;
    vec4 colour = texture2D(_MainTex, uv) * v_color;
    colour.rgb += vec3(0.35, 0.3, 0.25) * band * band * colour.a;
    float keep = smoothstep(inner, outer, d);
    gl_FragColor = colour * keep;
}
)";

class FadeShaderTest : public ::testing::Test {
protected:
    // 480 texels at 48 per unit make the picture 10 units high, twice the half-height of 5, and
    // 270 / 48 = 5.625 units wide, so it covers the target exactly.
    FadeShaderTest()
        : batch_(test::Gl().shaders),
          target_(kWidth, kHeight),
          picture_(Texture::LoadShrunk(kBackground, kWidth, kHeight), {0, 0, kWidth, kHeight},
                   {0.5f, 0.5f}, kHeight / 10.0f) {
        camera_.SetScreenSize(kWidth, kHeight);
        camera_.SetOrthographicSize(5.0f);
    }

    /// The logo's fade material on `shader`, its sizes as a logo scaled by `scale` leaves them.
    static Material Fade(std::shared_ptr<const Shader> shader, float scale) {
        Material m = FadeShader::LogoFadeMaterial(std::move(shader));
        // The material's own sizes belong to a scale of 0.8, where the factor is 1; at scale 3 it
        // is 3.75. Only these four lengths are scaled, while the hole's growth over time is not.
        for (const char* name :
             {"_HoleRadiusInner", "_HoleRadius", "_DistortionRadius", "_DistortionBorder"})
            m.SetFloat(name, m.GetFloat(name) * scale / 0.8f);
        return m;
    }

    /// The picture drawn over a plain ground with `fade`, `seconds` into it; read back.
    std::vector<std::uint8_t> Draw(Material fade, float seconds) {
        // `fade` is a copy, so the caller's material keeps its own time and can be drawn again at
        // another moment.
        fade.SetFloat("_FadeTime", seconds);
        target_.Clear(Color{0.2f, 0.5f, 0.3f, 1});
        batch_.Begin(camera_.ViewProjection());
        batch_.SubmitSprite(picture_, Affine2D::Compose({0, 0}, 0, {1, 1}), Color::White(), false,
                            false, &fade, {});
        batch_.End();
        return target_.ReadPixels();
    }

    // Declared first so that test::Gl() runs before the target and the picture's texture are made.
    SpriteBatch batch_;
    RenderTexture target_;
    Sprite picture_;
    Camera2D camera_;
};

TEST_F(FadeShaderTest, LooksAsTheFirstFadeAtEveryMomentAndScale) {
    // The first fade is paired with the batcher's own vertex shader, which has to supply the v_uv
    // and v_color it reads.
    const auto first =
        std::make_shared<Shader>("first fade", ShaderLibrary::BatchVertexSource(), kFirstFade);
    const auto now = FadeShader::Create();
    for (float scale : {0.8f, 3.0f}) {
        for (float seconds : {0.0f, 0.3f, 0.6f, 0.9f, 1.2f}) {
            // Both fades draw into the same target; the pixels come back as a separate vector, so
            // the second draw does not disturb the first result.
            const std::vector<std::uint8_t> expected = Draw(Fade(first, scale), seconds);
            const std::vector<std::uint8_t> drawn = Draw(Fade(now, scale), seconds);
            ASSERT_EQ(drawn.size(), expected.size());
            long long total = 0;
            int far = 0;
            // `total` adds up the difference of each channel, while `worst` keeps the largest of a
            // pixel's four, so a pixel counts as far off once, however many channels differ.
            for (std::size_t pixel = 0; pixel < drawn.size(); pixel += 4) {
                int worst = 0;
                for (std::size_t c = pixel; c < pixel + 4; ++c) {
                    const int d =
                        std::abs(static_cast<int>(drawn[c]) - static_cast<int>(expected[c]));
                    total += d;
                    worst = std::max(worst, d);
                }
                if (worst > 24) ++far;
            }
            const double mean = static_cast<double>(total) / static_cast<double>(drawn.size());
            // The two limits catch different faults: the mean, half a level out of 255, a slight
            // shift across the whole picture, and the count, 129600 / 200 = 648 pixels, a strong
            // difference in a small area.
            EXPECT_LT(mean, 0.5) << "scale " << scale << ", " << seconds << " s";
            EXPECT_LT(far, kWidth * kHeight / 200) << "scale " << scale << ", " << seconds << " s";
        }
    }
}

TEST_F(FadeShaderTest, DrawsNothingFromTheMomentTheHoleCoversTheScreenAndSomethingBefore) {
    const auto shader = FadeShader::Create();
    for (float scale : {0.8f, 3.0f}) {
        const Material fade = Fade(shader, scale);
        // The reference for an empty draw. In the first fade the hole grows by 0.3 * t * t, which
        // at 100 s is 3000 picture heights, far beyond the screen.
        const std::vector<std::uint8_t> ground = Draw(fade, 100.0f);
        // -1 stands for not found. The loop ends at the first covered step, which leaves `before`
        // at the step just ahead of it, 0.02 s earlier.
        float covered = -1, before = -1;
        for (float seconds = 0; seconds < 4 && covered < 0; seconds += 0.02f) {
            if (FadeShader::HoleCoversScreen(fade, seconds))
                covered = seconds;
            else
                before = seconds;
        }
        // Strictly above zero: this fails both when the hole never covers the screen within 4 s
        // and when it is reported as covering it from the start.
        ASSERT_GT(covered, 0) << "scale " << scale;
        ASSERT_GE(before, 0) << "scale " << scale;
        // Compared byte for byte with no tolerance, since any leftover pixel would vanish abruptly
        // when the image stops drawing.
        EXPECT_EQ(Draw(fade, covered), ground) << "scale " << scale << ", " << covered << " s";
        // One step earlier something must still show, so the report cannot come more than a step
        // too soon. This also fails for a fade that never draws anything, which the equality above
        // would accept.
        EXPECT_NE(Draw(fade, before), ground) << "scale " << scale << ", " << before << " s";
    }
}

}  // namespace
}  // namespace wd
