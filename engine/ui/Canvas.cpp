/*
 * Sizes and places a root canvas to fill the camera's view, and queues the graphics of a canvas
 * for drawing. Fit caches the scale and rect in mutable members, so const queries can refresh
 * them. A nested canvas is not fitted; it takes its scale from the root but sorts by its own
 * layer, order and depth.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/ScreenOf.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawContext.h"

namespace wd {

SortKey Canvas::sortKey() const {
    return {layer_.Index(engine()), sortingOrder_, transform().position().z};
}

bool Canvas::isRootCanvas() const {
    const SceneObject* parent = object().parentObject();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    // The climb does not stop at the first canvas found, so the topmost one wins.
    for (const SceneObject* o = object().parentObject(); o; o = o->parentObject())
        if (const Canvas* c = o->GetComponent<Canvas>()) root = c;
    return *root;
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    // Fitting first makes the scale match the present screen, whether or not the root has been
    // submitted yet.
    root.Fit();
    return root.scale_;
}

// Returns what the last Fit stored, without fitting; before that it is the member's default.
Rect Canvas::canvasRect() const { return rect_; }

Camera2D Canvas::DefaultView(Engine& engine) {
    const Screen screen = ScreenOf(engine);
    Camera2D view;
    view.SetScreenSize(screen.width, screen.height);
    return view;
}

void Canvas::Fit() const {
    if (!isRootCanvas()) return;
    const Screen screen = ScreenOf(engine());
    const Vec2 pixels{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    scale_ = CanvasScaleFactor(pixels, reference_, match_);
    const Vec2 size = pixels / scale_;
    // The origin is the lower corner, half a size from the centre: 1080 x 1920 pixels at scale 1
    // give {-540, -960, 1080, 1920}.
    rect_ = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    const Camera* camera = Camera::Main(engine());
    const Camera2D view = camera ? camera->View() : DefaultView(engine());
    // A view 10 units high on 1920 pixels gives 1/192 world unit per pixel; at scale 2 a canvas
    // unit is then 1/96 world unit.
    const float worldPerPixel = view.ViewSize().y / pixels.y;
    const float unit = scale_ * worldPerPixel;
    Transform& t = transform();
    const Vec3 at(view.Position(), t.position().z);
    // The setters are called only on a difference, since Fit runs on each Submit and each scale
    // query.
    if (t.position() != at) t.SetPosition(at);
    if (t.rotation() != 0) t.SetRotation(0);
    if (t.lossyScale().x != unit || t.lossyScale().y != unit) {
        // The wanted scale is a world scale but the setter takes a local one, so the parent's is
        // divided out: 0.5 under a parent scaled by 2 becomes 0.25.
        const Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3{1, 1, 1};
        t.SetLocalScale({unit / parentScale.x, unit / parentScale.y, 1});
    }
}

void Canvas::Submit(RenderContext& context) {
    Fit();
    UiDrawContext draw{context.batch, context.renderer, sortKey(), {}, scaleFactor()};
    ForEachGraphic(*this, [&draw](Graphic& g, const UiClip& clip) {
        // One context serves the whole walk; only the clip changes between graphics.
        draw.clip = clip;
        g.Populate(draw);
    });
}

}  // namespace wd
