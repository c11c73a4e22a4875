/*
 * Turns anchors and offsets into a rectangle and a Transform position on demand. Reading rect()
 * runs Layout, which asks ParentRectOf for the parent's rect, so one read climbs the chain until a
 * root canvas or an object whose parent gives no rect. Setters only store numbers; the Transform
 * follows at the next layout. The corner methods call rect() first, so they transform through an
 * up-to-date Transform.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace wd {
namespace {

Rect BoxOf(const std::array<Vec2, 4>& points) {
    Vec2 lo = points[0], hi = points[0];
    for (const Vec2& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

// Splits the growth by the pivot: 40 wider with pivot x 0.25 moves the left offset by -10 and the
// right by +30, leaving anchoredPosition unchanged.
void RectTransform::SetSizeDelta(Vec2 size) {
    const Vec2 grow = size - sizeDelta();
    offsetMin_ -= Vec2{grow.x * pivot_.x, grow.y * pivot_.y};
    offsetMax_ += Vec2{grow.x * (1 - pivot_.x), grow.y * (1 - pivot_.y)};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    const Vec2 move = p - anchoredPosition();
    offsetMin_ += move;
    offsetMax_ += move;
}

void RectTransform::Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax,
                        Vec2 pivot) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    offsetMin_ = offsetMin;
    offsetMax_ = offsetMax;
    pivot_ = pivot;
}

bool RectTransform::ParentRectOf(const SceneObject& parent, Rect& out) {
    // The root canvas is tested first, so its fitted rect wins over a RectTransform on the same
    // object.
    if (const Canvas* canvas = parent.GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        canvas->Fit();
        out = canvas->canvasRect();
        return true;
    }
    if (const RectTransform* rt = parent.GetComponent<RectTransform>()) {
        out = rt->rect();
        return true;
    }
    return false;
}

void RectTransform::Layout() const {
    if (const Canvas* canvas = object().GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        canvas->Fit();
        rect_ = canvas->canvasRect();
        return;
    }
    Rect parent;
    // Without a parent rect the anchors multiply zero, and the offsets alone place the object.
    if (const SceneObject* p = object().parentObject(); !p || !ParentRectOf(*p, parent))
        parent = {};
    const Vec2 lo{parent.x + parent.width * anchorMin_.x + offsetMin_.x,
                  parent.y + parent.height * anchorMin_.y + offsetMin_.y};
    const Vec2 hi{parent.x + parent.width * anchorMax_.x + offsetMax_.x,
                  parent.y + parent.height * anchorMax_.y + offsetMax_.y};
    const Vec2 size = hi - lo;
    // With a parent from x -100, 200 wide, anchors 0 and 1, offsets 10 and -10 and pivot 0, the
    // edges are -90 and 90: the Transform sits at -90 and rect_ runs from 0 to 180.
    const Vec2 at{lo.x + size.x * pivot_.x, lo.y + size.y * pivot_.y};
    rect_ = {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    const Vec3 local = transform().localPosition();
    // Writes only on a change and keeps the local z, which the layout does not decide.
    if (local.x != at.x || local.y != at.y) transform().SetLocalPosition({at.x, at.y, local.z});
}

Rect RectTransform::rect() const {
    Layout();
    return rect_;
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Vec2 local[4] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
    std::array<Vec3, 4> world;
    for (int i = 0; i < 4; ++i)
        world[static_cast<size_t>(i)] = transform().TransformPoint(Vec3(local[i], 0));
    return world;
}

Rect RectTransform::WorldRect() const {
    const std::array<Vec3, 4> c = GetWorldCorners();
    return BoxOf({c[0].xy(), c[1].xy(), c[2].xy(), c[3].xy()});
}

Rect RectTransform::ScreenRect() const {
    const std::array<Vec3, 4> c = GetWorldCorners();
    const Camera* camera = Camera::Main(engine());
    std::array<Vec2, 4> screen;
    for (size_t i = 0; i < 4; ++i)
        screen[i] = camera ? camera->WorldToScreenPoint(c[i]).xy()
                           : Canvas::DefaultView(engine()).WorldToScreen(c[i].xy());
    return BoxOf(screen);
}

}  // namespace wd
