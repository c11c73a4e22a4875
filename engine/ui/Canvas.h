#pragma once
// The root of a UI tree. A root canvas covers the screen: its layout is the reference
// resolution (1080 x 1920) scaled by CanvasScaleFactor, placed in the world in front of
// the main camera, so its RectTransforms have world corners like any sprite. Its sorting
// layer and order rank it among the sprites: what lies on a higher layer draws over it.
// A canvas under another canvas is laid out by its RectTransform and only sorts its
// subtree on its own layer and order (a dialog over the screen it opens on).
#include <string>

#include "engine/render/Camera2D.h"
#include "engine/render/LayerRef.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteBatch.h"

namespace wd {

class Engine;

class Canvas final : public Renderable {
public:
    Vec2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 r) { reference_ = r; }
    /// 0 follows the screen width, 1 the height; 0.5 by default.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m; }

    const std::string& sortingLayerName() const { return layer_.name(); }
    void SetSortingLayerName(std::string name) { layer_.SetName(std::move(name)); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    SortKey sortKey() const;

    /// No canvas above it.
    bool isRootCanvas() const;
    /// The root canvas it belongs to (itself for a root).
    const Canvas& rootCanvas() const;
    /// Screen pixels per canvas unit (of the root canvas).
    float scaleFactor() const;
    /// A root canvas's rect in its own space, canvas units, centred on its position.
    Rect canvasRect() const;
    /// Fits a root canvas to the screen and the main camera (no-op for nested canvases).
    void Fit() const;

    void Submit(RenderContext& context) override;

    /// The view used without a main camera: 5 units half-height at the origin, screen-sized.
    static Camera2D DefaultView(Engine& engine);

private:
    Vec2 reference_{1080, 1920};
    float match_ = 0.5f;
    LayerRef layer_;
    int sortingOrder_ = 0;
    mutable float scale_ = 1.0f;
    mutable Rect rect_{-540, -960, 1080, 1920};
};

}  // namespace wd
