#pragma once
// A grid mesh over a sprite whose vertices follow up to two bones each, so that the picture
// bends when the bones move apart (the logo's lettering squashes and stretches like jelly).
// The skeleton draws it cell by cell; its vertices are part of the skeleton's mesh bounds.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAttachment.h"

namespace wd {

class MeshAttachment : public SkeletonAttachment {
public:
    /// One bone's hold on a vertex: the vertex in that bone's space and how much it counts.
    struct Influence {
        int bone = 0;
        Vec2 local;
        float weight = 1;
    };
    struct Vertex {
        Influence influence[2];
        Vec2 uv;
    };

    /// A grid of `columns` x `rows` cells over the sprite's quad, laid where the quad sits on
    /// `bone` in the setup pose (`setupWorld`: every bone's setup matrix, see
    /// SkeletonData::SetupWorld). Vertex row r follows `bone` with weight 1 - r / rows and
    /// `topBone` with r / rows: the bottom edge rides `bone`, the top edge `topBone`. The same
    /// bone twice gives a rigid mesh.
    MeshAttachment(const std::vector<Affine2D>& setupWorld, std::shared_ptr<const Sprite> sprite,
                   int bone, int topBone, int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    /// Row by row from the bottom, (columns + 1) per row.
    const std::vector<Vertex>& vertices() const { return vertices_; }

    /// The slot's bone is not used: every vertex names its own bones.
    void Emit(const std::vector<Affine2D>& boneWorld, int bone, Color color,
              std::vector<SkeletonQuad>& out) const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    int columns_;
    int rows_;
    std::vector<Vertex> vertices_;
};

}  // namespace wd
