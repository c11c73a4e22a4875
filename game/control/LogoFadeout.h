#pragma once
// The boot logo's capture and fade. Its object lives on into the play scene: a camera
// copies the main camera and draws the boot scene into a half-size texture; at the capture
// that picture is copied onto the fade image, whose fade material opens a hole over it
// while the play scene starts behind it, and the object is removed 3 seconds later.
// A window resized or a phone turned while the logo plays gets a texture of the new shape,
// and after the capture the picture keeps its shape, covering the screen, instead of
// stretching to the new one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace wd {
class Camera;
class Image;
}  // namespace wd

namespace wd::game {

class LogoFadeout : public Component {
public:
    /// Set in the scene: the camera that draws into the capture texture, and the image
    /// (switched off until the capture) that shows the captured picture with the fade material.
    Ref<Camera> renderCamera;
    Ref<Image> fadeImage;

    /// Keeps the object across scene loads and sets up the render camera.
    void Setup() override;
    /// The capture: the last picture onto the fade image, the fade material scaled with the
    /// logo, the image on, and the object's removal 3 seconds later. Called by LogoAnim.
    void CreateTexture();
    /// Before the capture, a texture of the screen's shape; after it, the picture covering the
    /// screen.
    void Tick() override;

private:
    void SetupRenderCamera();
    /// The fade image at the captured picture's shape, centred, just covering its canvas.
    void CoverScreen();
    /// Gives the fade image its own copy of its material, set for this screen and logo scale.
    void SetFadeMaterial(float logoScale);

    float captureAspect_ = 0;  ///< width over height of the captured picture, once captured
};

}  // namespace wd::game
