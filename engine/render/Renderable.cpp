/*
 * Keeps a component in the render list of the scene it is shown in; a null list_ means hidden, and
 * scene changes are then ignored.
 */
#include "engine/render/Renderable.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderList.h"

namespace wd {

void Renderable::OnShown() {
    list_ = &scene().System<RenderList>();
    list_->Add(*this);
}

void Renderable::OnHidden() {
    if (list_) list_->Remove(*this);
    list_ = nullptr;
}

void Renderable::OnSceneChanged(Scene& /*previous*/) {
    if (!list_) return;
    list_->Remove(*this);
    list_ = &scene().System<RenderList>();
    list_->Add(*this);
}

}  // namespace wd
