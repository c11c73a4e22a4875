/*
 * Turns each laid-out glyph into one textured world-space quad for the sprite batcher. A single
 * Quad is reused: colour, material and key are set once, the rest is rewritten per glyph.
 */
#include "engine/render/TextSubmit.h"

namespace wd {

void SubmitText(SpriteBatch& batch, Font& font, const TextLayout::Result& layout,
                const Affine2D& toWorld, Color color, SortKey key, const Material* material) {
    SpriteBatch::Quad quad;
    quad.color = color;
    quad.material = material;
    quad.key = key;
    for (const TextLayout::GlyphQuad& g : layout.glyphs) {
        // Corners run anticlockwise from the bottom-left; uvs must follow the same order.
        const Vec2 corners[4] = {
            {g.min.x, g.min.y}, {g.max.x, g.min.y}, {g.max.x, g.max.y}, {g.min.x, g.max.y}};
        const Vec2 uvs[4] = {{g.uvMin.x, g.uvMin.y},
                             {g.uvMax.x, g.uvMin.y},
                             {g.uvMax.x, g.uvMax.y},
                             {g.uvMin.x, g.uvMax.y}};
        for (int i = 0; i < 4; ++i) {
            quad.position[i] = toWorld.Apply(corners[i]);
            quad.uv[i] = uvs[i];
            // Keeps the position in untransformed layout pixels.
            quad.local[i] = corners[i];
        }
        quad.texture = &font.PageTexture(g.page);
        batch.Submit(quad);
    }
}

}  // namespace wd
