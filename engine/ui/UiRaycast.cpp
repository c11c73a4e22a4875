/*
 * Finds the front-most graphic under a screen point. The point is converted to world units once,
 * then tested against the graphics of each canvas in the active and kept scenes, and the highest
 * rank wins.
 */
#include "engine/ui/UiRaycast.h"

#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace wd {

Vec2 UiScreenToWorld(Engine& engine, Vec2 screen) {
    if (const Camera* camera = Camera::Main(engine))
        return camera->ScreenToWorldPoint(Vec3(screen, 0)).xy();
    return Canvas::DefaultView(engine).ScreenToWorld(screen);
}

Graphic* RaycastUi(Engine& engine, Vec2 screen) {
    const Vec2 world = UiScreenToWorld(engine, screen);
    // Front-most: higher layer, higher order, nearer z, later in drawing.
    using Rank = std::tuple<int, int, float, int>;
    Graphic* best = nullptr;
    Rank bestRank{};
    int sequence = 0;
    // The kept scene comes second and sequence runs on across both, so it wins when layer, order
    // and z are equal.
    Scene* scenes[2] = {engine.activeScene(), &engine.keptScene()};
    for (Scene* scene : scenes) {
        const RenderList* list = scene ? scene->FindSystem<RenderList>() : nullptr;
        if (!list) continue;
        for (Renderable* r : list->entries()) {
            const auto* canvas = dynamic_cast<const Canvas*>(r);
            if (!canvas) continue;
            const SortKey key = canvas->sortKey();
            ForEachGraphic(*canvas, [&](Graphic& g, const UiClip& clip) {
                // Counted before the graphic is tested, so sequence follows the walk's order and
                // no two ranks are equal.
                ++sequence;
                if (!g.raycastTarget() || !clip.Contains(world)) return;
                const Rect rect =
                    g.rectTransform()->rect();  // lays the chain out before placing the point
                const Vec3 local =
                    g.transform().InverseTransformPoint(Vec3(world, g.transform().position().z));
                if (!rect.Contains(local.xy())) return;
                // Compared left to right: layer 1, order 0 beats layer 0, order 9. The z is
                // negated so that a smaller z ranks higher.
                const Rank rank{key.layer, key.order, -key.z, sequence};
                // The null test is needed because bestRank starts as all zeros, which would beat a
                // first hit on a negative layer.
                if (!best || rank > bestRank) {
                    best = &g;
                    bestRank = rank;
                }
            });
        }
    }
    return best;
}

}  // namespace wd
