#pragma once
// A sprite (or a plain colour) stretched over its RectTransform. Optionally keeps the
// sprite's aspect, or draws it nine-sliced: the corners keep their size, the edges stretch
// along, the middle both ways (the dialog panel and the button pills).
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MaterialBand.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace wd {

class Image : public Graphic {
public:
    /// Borders of a nine-slice in sprite pixels (as the art manifest lists them).
    struct SliceBorder {
        float left = 0, right = 0, top = 0, bottom = 0;
        bool IsNone() const { return left <= 0 && right <= 0 && top <= 0 && bottom <= 0; }
    };

    Image() : Graphic(true) {}

    /// Null draws a plain rectangle of the colour.
    const Sprite* sprite() const { return sprite_.get(); }
    /// A sprite of the atlas (it outlives the image).
    void SetSprite(const Sprite* sprite);
    /// A sprite made at run time (the boot logo's captured picture).
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }

    const SliceBorder& sliceBorder() const { return slice_; }
    /// Draws nine-sliced; `unitsPerPixel` is the border's size in canvas units per sprite pixel.
    void SetSliceBorder(SliceBorder border, float unitsPerPixel = 1.0f);

    /// Null draws with the sprite shader.
    const std::shared_ptr<const Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<const Material> m) { material_ = std::move(m); }

    /// Where the material changes the picture (see MaterialBand; bands in order of their rows,
    /// not overlapping). The image then draws the material's pieces only where they are
    /// needed, the rest with the plain sprite shader, and nothing where the material leaves
    /// nothing. Not for a nine-sliced image.
    struct MaterialRegion {
        std::vector<MaterialBand> bands;
        /// What the plain pieces draw with: null, the sprite shader; an opaque material for a
        /// picture with no see-through texel (a captured screen), copied instead of blended.
        std::shared_ptr<const Material> plain;
    };
    void SetMaterialRegion(std::optional<MaterialRegion> region) { region_ = std::move(region); }

    void Populate(const UiDrawContext& context) override;

private:
    Rect DrawRect(const Rect& layout) const;
    void SubmitSliced(const UiDrawContext& context, const Rect& r, const Affine2D& toWorld) const;
    void SubmitPiece(const UiDrawContext& context, const Affine2D& toWorld, Vec2 lo, Vec2 hi,
                     Vec2 uvLo, Vec2 uvHi, const Material* material) const;
    /// The pieces of `r` the material region asks for, each with its material.
    void SubmitRegion(const UiDrawContext& context, const Rect& r, const Affine2D& toWorld,
                      Vec2 uvLo, Vec2 uvHi) const;

    std::shared_ptr<const Sprite> sprite_;
    bool preserveAspect_ = false;
    SliceBorder slice_;
    float sliceUnitsPerPixel_ = 1.0f;
    std::shared_ptr<const Material> material_;
    std::optional<MaterialRegion> region_;
};

}  // namespace wd
