#pragma once
// A component that draws: sprite renderers and UI canvases. It is listed in its scene's
// RenderList while it is active and enabled, and follows its object into another scene.
#include "engine/core/Component.h"

namespace wd {

struct RenderContext;
class RenderList;

class Renderable : public Component {
public:
    /// Queues this component's quads for the frame.
    virtual void Submit(RenderContext& context) = 0;

    void OnShown() override;
    void OnHidden() override;
    void OnSceneChanged(Scene& previous) override;

private:
    RenderList* list_ = nullptr;  // the list it is in while shown
};

}  // namespace wd
