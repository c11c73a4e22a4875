#pragma once
// The scene's camera: an orthographic Camera2D that sits at its object's position, with a
// background colour the frame is cleared to. The main camera is the one marked main (else
// the first shown) among those that draw to the screen; a camera with a target texture
// draws into it instead (the boot logo's capture camera).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera2D.h"

namespace wd {

class Engine;
class RenderTexture;
class CameraList;

class Camera : public Component {
public:
    /// Half the visible height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    bool isMain() const { return isMain_; }
    void SetMain(bool value) { isMain_ = value; }

    /// Null: draws to the screen. Otherwise the camera draws into this texture every frame.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }

    /// The view as of now: the object's position, the orthographic size, and the size of
    /// the target texture (or of the screen).
    Camera2D View() const;

    /// Screen pixels (origin bottom-left) to world; z is the camera's z plus `screen.z`.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// World to screen pixels; z is the distance in front of the camera (world z − camera z).
    Vec3 WorldToScreenPoint(Vec3 world) const;

    /// Takes another camera's settings (size, background, main flag and position), not its target.
    void CopyFrom(const Camera& other);

    /// The main camera of the scene: marked main first, else the first shown; null if none.
    static Camera* Main(Scene& scene);
    /// The main camera of the active scene, else of the kept scene.
    static Camera* Main(Engine& engine);

    void OnShown() override;
    void OnHidden() override;
    void OnSceneChanged(Scene& previous) override;

private:
    float orthographicSize_ = 5.0f;
    Color background_ = Color::Bytes(49, 77, 121);
    bool isMain_ = false;
    std::shared_ptr<RenderTexture> target_;
    CameraList* list_ = nullptr;
};

}  // namespace wd
