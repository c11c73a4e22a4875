#include "engine/core/Component.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace wd {

Component::Component() : life_(std::make_shared<const bool>(true)) {}
Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ && !IsDestroyed() && object_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (object_ && !object_->scene().building()) RefreshComponentVisibility(*this);
}

void RefreshComponentVisibility(Component& c) {
    if (c.IsDestroyed()) return;
    bool visible = c.object().activeInHierarchy();
    if (visible && !c.prepared_) {
        c.prepared_ = true;
        c.Prepare();
        if (c.IsDestroyed()) return;
        visible = c.object().activeInHierarchy();
    }
    bool shown = visible && c.enabled();
    if (shown == c.shown_) return;
    c.shown_ = shown;
    if (shown) {
        c.OnShown();
        if (!c.setUp_) c.scene().QueueSetup(c);
    } else {
        c.OnHidden();
    }
}

}  // namespace wd
