#pragma once
// Draws a sprite at its object's transform: colour, flips, a sorting layer by name and an
// order in it, and a material. The material the renderer draws with is its own copy: the
// first call to material() copies the shared one, so one cat's pattern never leaks into
// another's.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/LayerRef.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"

namespace wd {

class SpriteRenderer final : public Renderable {
public:
    /// Null when no sprite is shown (nothing is drawn).
    const Sprite* sprite() const { return sprite_.get(); }
    /// A sprite of the atlas (or any sprite that outlives the renderer).
    void SetSprite(const Sprite* sprite);
    /// A sprite the renderer shares in owning (made from a texture at run time).
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool v) { flipX_ = v; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool v) { flipY_ = v; }

    const std::string& sortingLayerName() const { return layer_.name(); }
    void SetSortingLayerName(std::string name) { layer_.SetName(std::move(name)); }
    /// The layer's index in the engine's SortingLayers.
    int sortingLayerIndex() const { return layer_.Index(engine()); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// Layer, order and world z, as the batcher sorts.
    SortKey sortKey() const;

    /// The world box of the sprite's quad as placed (zero size at the object without a sprite).
    Bounds bounds() const;

    /// The material shared with other renderers until material() is first asked for.
    const std::shared_ptr<const Material>& sharedMaterial() const { return sharedMaterial_; }
    /// Sets the shared material and drops this renderer's own copy.
    void SetSharedMaterial(std::shared_ptr<const Material> material);
    /// This renderer's own material, copied on first use from the shared one (or, with none,
    /// from the Renderer's sprite material; then a Renderer service must exist).
    Material& material();
    /// What it draws with: its own copy, else the shared material, else null (sprite shader).
    const Material* drawMaterial() const;

    void Submit(RenderContext& context) override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    LayerRef layer_;
    int sortingOrder_ = 0;
    std::shared_ptr<const Material> sharedMaterial_;
    std::unique_ptr<Material> ownMaterial_;
};

}  // namespace wd
