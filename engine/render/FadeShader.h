#pragma once
// The boot logo's fade: the captured last frame of the logo drawn over the play scene with
// a hole that widens from the centre, its rim bending the picture like a lens, until the
// whole picture is gone. Properties (distances in screen heights, centres as offsets from
// the screen's centre, +y up):
//   _Aspect            screen width / height
//   _CircleCenter      xy: the hole's centre
//   _HoleRadiusInner   radius inside which nothing of the picture is left
//   _HoleRadius        radius from which on the picture is whole (the soft edge lies between)
//   _DistortionCenter  xy: the centre the rim's bending pushes away from
//   _DistortionRadius  how far the rim pushes the picture outwards
//   _DistortionBorder  how wide the bending rim is, outside the hole
//   _FadeTime          seconds since the fade began (an animation drives it); the hole
//                      grows with it and has swallowed the screen after about one and a half
//                      seconds
//   _DebugTime         when above 0, used instead of _FadeTime (to look at one moment)
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialBand.h"
#include "engine/render/Shader.h"

namespace wd {

class FadeShader {
public:
    /// Compiles the shader; needs a current GL context. Throws on driver errors (start-up).
    static std::shared_ptr<const Shader> Create();
    /// A material of that shader with the boot logo's look: a small hole a little above the
    /// centre, a rim a tenth of the screen wide, no time passed.
    static Material LogoFadeMaterial(std::shared_ptr<const Shader> shader);
    /// Whether, `seconds` into the fade, the hole of a material of this shader has grown over
    /// every corner of the screen, so that drawing it would leave the screen as it is: the
    /// image can stop drawing (a full-screen pass a software rasteriser pays for in full).
    static bool HoleCoversScreen(const Material& material, float seconds);

    /// Where, `seconds` into the fade, a material of this shader changes the picture, in
    /// shares of the screen from its bottom-left: the rows round the hole and its rim, cut
    /// into bands, each shaded over the rim's circle and clear within the hole's. Outside the
    /// rim the picture shows as it is, inside the hole nothing of it is left.
    static std::vector<MaterialBand> BandsAt(const Material& material, float seconds);
};

}  // namespace wd
