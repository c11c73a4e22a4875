/*
 * Builds a grid over a sprite's quad and bends it with two bones. The constructor stores each
 * vertex in the space of both bones, with weights that depend on its row. Emit blends the places
 * the two bones' current matrices give it, then writes one quad per cell, sharing the posed
 * vertices between neighbours.
 */
#include "engine/skeleton/MeshAttachment.h"

#include <cassert>

namespace wd {

MeshAttachment::MeshAttachment(const std::vector<Affine2D>& setupWorld,
                               std::shared_ptr<const Sprite> sprite, int bone, int topBone,
                               int columns, int rows)
    : sprite_(std::move(sprite)), columns_(columns), rows_(rows) {
    // Both counts are divisors below.
    assert(sprite_ && columns > 0 && rows > 0);
    const Affine2D& home = setupWorld[static_cast<size_t>(bone)];
    const Affine2D toBottom = home.Inverse();
    const Affine2D toTop = setupWorld[static_cast<size_t>(topBone)].Inverse();
    const Vec2 lo = sprite_->LocalMin(), hi = sprite_->LocalMax();
    const Vec2 uvLo = sprite_->UvMin(), uvHi = sprite_->UvMax();
    for (int r = 0; r <= rows; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rows);
        for (int c = 0; c <= columns; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(columns);
            // The vertex's place in skeleton space in the setup pose, from which both local
            // positions are taken.
            const Vec2 setup = home.Apply({Lerp(lo.x, hi.x, u), Lerp(lo.y, hi.y, v)});
            Vertex vertex;
            // The weights add up to 1: with 4 rows, row 1 has v = 0.25 and follows bone by 0.75
            // and topBone by 0.25. In the setup pose both bones give the same point, so the grid
            // lies exactly on the sprite's quad.
            vertex.influence[0] = {bone, toBottom.Apply(setup), 1 - v};
            vertex.influence[1] = {topBone, toTop.Apply(setup), v};
            vertex.uv = {Lerp(uvLo.x, uvHi.x, u), Lerp(uvLo.y, uvHi.y, v)};
            vertices_.push_back(vertex);
        }
    }
}

void MeshAttachment::Emit(const std::vector<Affine2D>& boneWorld, int /*bone*/, Color color,
                          std::vector<SkeletonQuad>& out) const {
    std::vector<Vec2> posed;
    posed.reserve(vertices_.size());
    for (const Vertex& vertex : vertices_) {
        Vec2 p;
        for (const Influence& in : vertex.influence)
            p += boneWorld[static_cast<size_t>(in.bone)].Apply(in.local) * in.weight;
        posed.push_back(p);
    }
    const int stride = columns_ + 1;
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            // Corners run around the cell, not row by row: with 2 columns the stride is 3, and
            // cell (0, 1) uses vertices 1, 2, 5, 4.
            const int corner[4] = {r * stride + c, r * stride + c + 1, (r + 1) * stride + c + 1,
                                   (r + 1) * stride + c};
            SkeletonQuad q;
            for (int i = 0; i < 4; ++i) {
                q.position[i] = posed[static_cast<size_t>(corner[i])];
                q.uv[i] = vertices_[static_cast<size_t>(corner[i])].uv;
            }
            q.color = color;
            // Texture and mask are passed as plain pointers, so the quads must not outlive what
            // the sprite refers to.
            q.texture = &sprite_->GetTexture();
            q.mask = sprite_->Mask();
            out.push_back(q);
        }
    }
}

}  // namespace wd
