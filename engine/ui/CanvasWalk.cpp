/*
 * Walks an object tree depth first and hands each drawable graphic to a callback with the clip
 * gathered on the way down. An object's own graphics come before its children's, which makes the
 * children draw on top.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace wd {
namespace {

void Walk(SceneObject& obj, UiClip clip,
          const std::function<void(Graphic&, const UiClip&)>& visit) {
    // The clip is a by-value copy, so narrowing it affects this object's graphics and its
    // descendants but not its siblings. Nested masks intersect.
    if (obj.GetComponent<RectMask2D>())
        if (const RectTransform* rt = obj.GetComponent<RectTransform>())
            clip = clip.Intersect(rt->WorldRect());
    for (const auto& c : obj.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get());
            g && g->IsActiveAndEnabled() && g->rectTransform())
            visit(*g, clip);
    for (Transform* child : obj.transform().children()) {
        SceneObject& o = child->object();
        // An inactive child or one with its own canvas cuts off its whole subtree. The test is on
        // children only, so the starting canvas does not exclude itself.
        if (o.activeSelf() && !o.GetComponent<Canvas>()) Walk(o, clip, visit);
    }
}

}  // namespace

void ForEachGraphic(const Canvas& canvas,
                    const std::function<void(Graphic&, const UiClip&)>& visit) {
    Walk(canvas.object(), {}, visit);
}

}  // namespace wd
