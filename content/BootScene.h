#pragma once
// The boot scene "Boot": the animated logo on a warm background with the loading text
// under it, and the object that loads "PlayGround", captures the logo's last picture and
// fades it out over the play scene (LogoAnim, LogoFadeout).
namespace wd {
class Scene;
}

namespace wd::content {

void BuildBoot(Scene& scene);

}  // namespace wd::content
