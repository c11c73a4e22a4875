/*
 * Works out when Prepare, OnShown, OnHidden and the queueing of Setup are due, by comparing what
 * should be visible now with what was last shown.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace wd {

Component::Component() : life_(std::make_shared<const bool>(true)) {}
Component::~Component() = default;

Scene& Component::scene() const { return object_->scene(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ && !IsDestroyed() && object_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!object_) return;
    // During a build the refresh waits, so that Prepare finds the whole tree.
    if (object_->scene().building())
        object_->scene().DeferRefresh(*this);
    else
        RefreshVisibility();
}

void Component::RefreshVisibility() {
    if (IsDestroyed()) return;
    bool visible = object_->activeInHierarchy();
    if (visible && !prepared_) {
        // Set before the call, so a refresh from inside Prepare does not prepare twice.
        prepared_ = true;
        Prepare();
        // Prepare may have hidden or destroyed its own object.
        if (IsDestroyed()) return;
        visible = object_->activeInHierarchy();
    }
    bool shown = visible && enabled_;
    if (shown == shown_) return;
    // Stored first, so a SetEnabled call inside OnShown or OnHidden compares with the new state.
    shown_ = shown;
    if (shown) {
        OnShown();
        if (!setUp_ && !IsDestroyed()) scene().QueueSetup(*this);
    } else {
        OnHidden();
    }
}

}  // namespace wd
