/*
 * Builds a Camera2D afresh for each view or conversion, so moving the object or swapping the
 * target takes effect at once. The scene's CameraList ties the rest together: OnShown enrols the
 * camera, OnHidden withdraws it, and Main searches that list. list_ remembers which list holds the
 * camera and is null while none does.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/CameraList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenOf.h"

namespace wd {

Camera2D Camera::View() const {
    Camera2D view;
    view.SetPosition(transform().position().xy());
    view.SetOrthographicSize(orthographicSize_);
    if (target_) {
        view.SetScreenSize(target_->Width(), target_->Height());
    } else {
        const Screen screen = ScreenOf(engine());
        view.SetScreenSize(screen.width, screen.height);
    }
    return view;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return Vec3(View().ScreenToWorld(screen.xy()), transform().position().z + screen.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return Vec3(View().WorldToScreen(world.xy()), world.z - transform().position().z);
}

void Camera::CopyFrom(const Camera& other) {
    orthographicSize_ = other.orthographicSize_;
    background_ = other.background_;
    isMain_ = other.isMain_;
    transform().SetPosition(other.transform().position());
}

Camera* Camera::Main(Scene& scene) {
    const CameraList* list = scene.FindSystem<CameraList>();
    if (!list) return nullptr;
    Camera* first = nullptr;
    // A camera marked main wins wherever it stands in the list; the first other one drawing to the
    // screen is only a fallback, so the loop runs on after finding it.
    for (Camera* c : list->cameras()) {
        if (c->targetTexture()) continue;
        if (c->isMain()) return c;
        if (!first) first = c;
    }
    return first;
}

Camera* Camera::Main(Engine& engine) {
    if (Scene* active = engine.activeScene())
        if (Camera* c = Main(*active)) return c;
    return Main(engine.keptScene());
}

void Camera::OnShown() {
    list_ = &scene().System<CameraList>();
    list_->Add(*this);
}

void Camera::OnHidden() {
    if (list_) list_->Remove(*this);
    list_ = nullptr;
}

void Camera::OnSceneChanged(Scene& /*previous*/) {
    if (!list_) return;
    // scene() already gives the new scene here, so the old list is reached through list_.
    list_->Remove(*this);
    list_ = &scene().System<CameraList>();
    list_->Add(*this);
}

}  // namespace wd
