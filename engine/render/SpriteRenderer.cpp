/*
 * Feeds one sprite to the batcher at its object's transform. The transform, colour, flips and sort
 * key are read afresh at each Submit(), so setters only store values. Materials come in two tiers:
 * once material() has made a private copy, it wins over the shared one until SetSharedMaterial()
 * discards it.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

namespace wd {

void SpriteRenderer::SetSprite(const Sprite* sprite) {
    // Atlas sprites live as long as the renderer service: share without owning.
    sprite_ = std::shared_ptr<const Sprite>(std::shared_ptr<const Sprite>(), sprite);
}

SortKey SpriteRenderer::sortKey() const {
    return {sortingLayerIndex(), sortingOrder_, transform().position().z};
}

Bounds SpriteRenderer::bounds() const {
    const Vec3 origin = transform().position();
    if (!sprite_) return {origin, {}};
    const Affine2D world = transform().LocalToWorld();
    const Vec2 lo = sprite_->LocalMin(), hi = sprite_->LocalMax();
    // Rotation can make any corner the extreme, so all four are transformed: a 2 by 2 quad turned
    // 45 degrees gets a box about 2.83 wide.
    const Vec2 corners[4] = {world.Apply(lo), world.Apply({hi.x, lo.y}), world.Apply(hi),
                             world.Apply({lo.x, hi.y})};
    Vec2 mn = corners[0], mx = corners[0];
    for (const Vec2& c : corners) {
        mn = {std::min(mn.x, c.x), std::min(mn.y, c.y)};
        mx = {std::max(mx.x, c.x), std::max(mx.y, c.y)};
    }
    return {Vec3((mn + mx) * 0.5f, origin.z), Vec3(mx - mn, 0)};
}

void SpriteRenderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
    sharedMaterial_ = std::move(material);
    // Destroys the private copy, so a reference obtained earlier from material() must not be used
    // after this.
    ownMaterial_.reset();
}

Material& SpriteRenderer::material() {
    // The copy is made even for a caller that only reads, and from then on changes to the shared
    // material no longer show here.
    if (!ownMaterial_) {
        if (sharedMaterial_) {
            ownMaterial_ = std::make_unique<Material>(*sharedMaterial_);
        } else {
            Renderer* renderer = engine().services().Find<Renderer>();
            assert(renderer &&
                   "a renderer without a shared material copies the Renderer's sprite material");
            ownMaterial_ = std::make_unique<Material>(renderer->shaders().SpriteMaterial());
        }
    }
    return *ownMaterial_;
}

const Material* SpriteRenderer::drawMaterial() const {
    if (ownMaterial_) return ownMaterial_.get();
    return sharedMaterial_.get();
}

void SpriteRenderer::Submit(RenderContext& context) {
    if (!sprite_) return;
    context.batch.SubmitSprite(*sprite_, transform().LocalToWorld(), color_, flipX_, flipY_,
                               drawMaterial(), sortKey());
}

}  // namespace wd
