#pragma once
// The least a sprite renderer can do, as the yardstick of the engine's drawing: textured
// quads from one vertex buffer, uploaded whole and drawn with one glDrawElements through a
// minimal shader (position and texture coordinate, no colour, mask or material). Needs a
// current GL context.
#include <vector>

#include "engine/render/RenderMath.h"

namespace wd::bench {

class BareQuads {
public:
    struct Vertex {
        float x, y, u, v;
    };

    /// Room for `maxQuads` quads (at most 16384: 16-bit indices).
    explicit BareQuads(int maxQuads);
    ~BareQuads();
    BareQuads(const BareQuads&) = delete;
    BareQuads& operator=(const BareQuads&) = delete;

    /// Draws the quads (four corners each) with `texture` into the bound framebuffer.
    void Draw(const std::vector<Vertex>& vertices, unsigned int texture,
              const Mat4& viewProjection);

private:
    unsigned int program_ = 0;
    unsigned int vertexBuffer_ = 0;
    unsigned int indexBuffer_ = 0;
    int viewProjection_ = -1;
};

}  // namespace wd::bench
