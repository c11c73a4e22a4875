/*
 * Queues quads as entries and vertices in parallel arrays, then sorts a list of indices and copies
 * the vertices into drawing order, so that neighbours with the same state go out in one draw call.
 * Entry i owns vertices 4i to 4i+3, which submission, sorting and drawing all rely on. Begin
 * empties the queue, the submit calls fill it and End draws it. Pattern tiles get their place at
 * submission, but their pages are settled and flushed in End before the first draw.
 */
#include "engine/render/SpriteBatch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>

namespace wd {
namespace {

// 16-bit indices (all GLES 2 guarantees) reach 65536 vertices: 16384 quads per upload.
constexpr std::size_t kQuadsPerChunk = 16384;

/// Opaque white, premultiplied or not: the coat of creatures without one.
constexpr std::uint8_t kWhiteTexel[4] = {255, 255, 255, 255};

// Clamps first, since a float outside the byte's range has no defined conversion, then adds a half
// so that the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

SpriteBatch::SpriteBatch(const ShaderLibrary& shaders) : spriteMaterial_(shaders.SpriteMaterial()) {
    white_ = Texture::FromPixels(1, 1, kWhiteTexel);
    // The coat of creatures without one: a row of its own on the first pattern page.
    patterns_.Reserve(1, white_->Width());
    // Quads differ only in their base vertex, so the indices are built once here and serve each
    // chunk of each frame.
    std::vector<std::uint16_t> indices(kQuadsPerChunk * 6);
    for (std::size_t q = 0; q < kQuadsPerChunk; ++q) {
        // The last quad has base 16383 * 4 = 65532 and so reaches vertex 65535, the highest a
        // 16-bit index can name.
        const auto base = static_cast<std::uint16_t>(q * 4);
        // Two triangles, 0 1 2 and 2 3 0, share the diagonal from bottom-left to top-right; this
        // relies on the corner order of Quad.
        const std::uint16_t quad[6] = {base,
                                       static_cast<std::uint16_t>(base + 1),
                                       static_cast<std::uint16_t>(base + 2),
                                       static_cast<std::uint16_t>(base + 2),
                                       static_cast<std::uint16_t>(base + 3),
                                       base};
        std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
}

// The GL context that made the buffers must still be current here.
SpriteBatch::~SpriteBatch() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void SpriteBatch::Begin(const Mat4& viewProjection) {
    viewProjection_ = viewProjection;
    // Clearing keeps the vectors' capacity, so later frames of a similar size need no new
    // allocation.
    entries_.clear();
    vertices_.clear();
}

void SpriteBatch::Submit(const Quad& quad) {
    assert(quad.texture != nullptr);
    const float a = std::clamp(quad.color.a, 0.0f, 1.0f);
    // Multiplied by alpha before rounding, to match the GL_ONE, GL_ONE_MINUS_SRC_ALPHA blending
    // set in End: red 1 at alpha 0.5 is stored as 128, with alpha 128.
    const std::uint8_t rgba[4] = {ToByte(quad.color.r * a), ToByte(quad.color.g * a),
                                  ToByte(quad.color.b * a), ToByte(a)};
    // Kept as an index because the pushes below may reallocate; a pointer to the corners is taken
    // only once all four are in.
    const std::size_t first = vertices_.size();
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back({quad.position[i].x,
                             quad.position[i].y,
                             quad.uv[i].x,
                             quad.uv[i].y,
                             {rgba[0], rgba[1], rgba[2], rgba[3]},
                             quad.local[i].x,
                             quad.local[i].y,
                             {}});
    }
    const Texture* page = nullptr;
    // For other shaders the local coordinates stay in sprite units and the page stays null, so it
    // cannot split their batches.
    if (quad.material != nullptr && quad.material->GetShader().ReadsPatternPlace()) {
        page = PlacePattern(*quad.material, &vertices_[first]);
    }
    entries_.push_back({quad.key, quad.texture, quad.mask, quad.material, page});
}

const Texture* SpriteBatch::PlacePattern(const Material& material, Vertex* corners) {
    const Texture* pattern = material.GetTexture("_PatternTex");
    // A material without a pattern takes the white tile, so the shader still has a valid place to
    // read.
    const PatternAtlas::Place place =
        pattern != nullptr ? patterns_.PlaceOf(*pattern) : patterns_.PlaceOf(*white_, kWhiteTexel);
    const float turn = material.GetFloat("_Dir");
    const float scale = material.GetFloat("_PatternScale");
    // The angle is in radians. A quarter turn with scale 2 has c = 0 and s = 2, which sends the
    // local point (1, 0) to (0, 2).
    const float c = std::cos(turn) * scale, s = std::sin(turn) * scale;
    const std::uint16_t at[4] = {
        static_cast<std::uint16_t>(place.x), static_cast<std::uint16_t>(place.y),
        static_cast<std::uint16_t>(place.width), static_cast<std::uint16_t>(place.height)};
    for (int i = 0; i < 4; ++i) {
        Vertex& v = corners[i];
        // Both coordinates are read before either is overwritten, as each result needs the two old
        // values.
        const float x = v.localX, y = v.localY;
        v.localX = c * x - s * y;
        v.localY = s * x + c * y;
        std::copy(at, at + 4, v.patternPlace);
    }
    return place.page;
}

void SpriteBatch::SubmitSprite(const Sprite& sprite, const Affine2D& world, Color color, bool flipX,
                               bool flipY, const Material* material, SortKey key) {
    // Only the part with visible texels is rasterised; its local corners still measure from
    // the pivot, so mirroring and the creature's pattern stay where they were.
    const Vec2 lo = sprite.DrawnLocalMin();
    const Vec2 hi = sprite.DrawnLocalMax();
    const Vec2 uvLo = sprite.DrawnUvMin();
    const Vec2 uvHi = sprite.DrawnUvMax();
    Quad quad;
    const Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    const Vec2 uvs[4] = {{uvLo.x, uvLo.y}, {uvHi.x, uvLo.y}, {uvHi.x, uvHi.y}, {uvLo.x, uvHi.y}};
    for (int i = 0; i < 4; ++i) {
        // Mirroring moves the corner but keeps its texel and body position with it.
        const Vec2 placed{flipX ? -corners[i].x : corners[i].x,
                          flipY ? -corners[i].y : corners[i].y};
        // The flip is done before the world transform, so it mirrors about the pivot, the local
        // origin, along the object's own axes even when the object is rotated.
        quad.position[i] = world.Apply(placed);
        quad.uv[i] = uvs[i];
        quad.local[i] = corners[i];
    }
    quad.color = color;
    quad.texture = &sprite.GetTexture();
    quad.mask = sprite.Mask();
    quad.material = material;
    quad.key = key;
    Submit(quad);
}

// Tells whether two entries can share a draw call. Pages compare by pointer, which works because
// End has already exchanged outgrown pages for their current ones. A null material counts as the
// sprite material, so it can join a run whose explicit material draws alike.
bool SpriteBatch::SameBatch(const Entry& a, const Entry& b) const {
    if (a.texture != b.texture || a.mask != b.mask || a.patternPage != b.patternPage) {
        return false;
    }
    const Material& ma = a.material != nullptr ? *a.material : spriteMaterial_;
    const Material& mb = b.material != nullptr ? *b.material : spriteMaterial_;
    return ma.DrawsLike(mb);
}

void SpriteBatch::SortEntries() {
    order_.resize(entries_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
        order_[i] = static_cast<std::uint32_t>(i);
    }
    // Sorts indices rather than entries, so each quad's vertices move just once, below. Layer 0
    // with order 5 comes before layer 1 with order 0; with both equal, z 3 comes before z 1. The
    // stable sort keeps full ties in submission order.
    std::stable_sort(order_.begin(), order_.end(), [this](std::uint32_t ia, std::uint32_t ib) {
        const SortKey& a = entries_[ia].key;
        const SortKey& b = entries_[ib].key;
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.z > b.z;
    });
    sorted_.resize(vertices_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
        // If order_[0] is 7, vertices 28 to 31 become the first four. From here sorted_ follows
        // drawing order, while entries_ is still reached through order_.
        std::copy_n(vertices_.begin() + static_cast<std::ptrdiff_t>(order_[i]) * 4, 4,
                    sorted_.begin() + static_cast<std::ptrdiff_t>(i) * 4);
    }
}

void SpriteBatch::End() {
    // Reset before the early return, so an empty frame reports zeros rather than the counts of the
    // frame before.
    stats_ = {};
    if (entries_.empty()) {
        return;
    }
    // A pattern page that grew while the quads came is drawn as the page it grew into.
    for (Entry& entry : entries_)
        if (entry.patternPage != nullptr) entry.patternPage = patterns_.PageNow(entry.patternPage);
    // The sort must come first, because the cold list is taken from its order, and the pattern
    // pages must be flushed before a draw samples them.
    SortEntries();
    ListColdSheets();
    patterns_.Flush();
    // What covers what is decided by the sort alone, so a depth test must not reject later quads.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // flipped sprites turn their winding around
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    for (GLuint a = 0; a < Shader::AttributeMax; ++a) {
        glEnableVertexAttribArray(a);
    }
    // 20000 quads go out as chunks of 16384 and 3616, as the index buffer reaches no further.
    for (std::size_t first = 0; first < order_.size(); first += kQuadsPerChunk) {
        DrawChunk(first, std::min(kQuadsPerChunk, order_.size() - first));
    }
    glEnable(GL_BLEND);  // as an opaque run may have left it
    stats_.quads = static_cast<int>(entries_.size());
}

// Each waiting sheet is listed once, at its first use, so a position in cold_ tells how soon the
// sheet is needed.
void SpriteBatch::ListColdSheets() {
    cold_.clear();
    coldStarted_ = 0;
    const Texture* last = nullptr;
    for (const std::uint32_t i : order_) {
        const Entry& entry = entries_[i];
        if (entry.texture == last) continue;  // runs of one sheet are the common case
        last = entry.texture;
        for (const Texture* sheet : {entry.texture, entry.mask}) {
            if (sheet != nullptr && sheet->PendingDecoding() &&
                std::find(cold_.begin(), cold_.end(), sheet) == cold_.end())
                cold_.push_back(sheet);
        }
    }
}

void SpriteBatch::DecodeAheadOf(const Entry& head) {
    // The sheet waited for and the next: two cores busy. Each decoded sheet waits on the CPU
    // for its upload, so more would cost memory (three gave no sooner a frame on two cores).
    constexpr std::size_t kDecodingAhead = 2;
    for (const Texture* sheet : {head.texture, head.mask}) {
        const auto at = std::find(cold_.begin(), cold_.end(), sheet);
        // A null mask ends up here too, since cold_ holds no null pointers, as does a sheet that
        // was not waiting when the list was made.
        if (at == cold_.end()) continue;
        const std::size_t reach =
            std::min(cold_.size(), static_cast<std::size_t>(at - cold_.begin()) + kDecodingAhead);
        // The counter only moves forward, so no sheet is started twice in a frame. A run whose
        // sheet is at position 3 starts those up to position 4; a later run with the same sheet
        // finds nothing left to do.
        for (; coldStarted_ < reach; ++coldStarted_) cold_[coldStarted_]->DecodeAhead();
    }
}

void SpriteBatch::DrawChunk(std::size_t first, std::size_t count) {
    // Replaces the buffer's whole contents, so each chunk's vertices begin at 0 and the same
    // indices fit. The attribute offsets below refer to the buffer bound in End.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * 4 * sizeof(Vertex)),
                 &sorted_[first * 4], GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glVertexAttribPointer(Shader::Position, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(Shader::Uv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(Shader::VertexColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, rgba)));
    glVertexAttribPointer(Shader::Local, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, localX)));
    // Not normalised, unlike the colour bytes: the shader receives texel counts as they are, so 64
    // arrives as 64.0.
    glVertexAttribPointer(Shader::PatternPlace, 4, GL_UNSIGNED_SHORT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, patternPlace)));
    std::size_t runStart = 0;
    while (runStart < count) {
        // Runs are counted from the chunk's start, so `first` is added to look up entries but not
        // to find indices: a run at quad 3 starts at index 18, byte 36.
        const Entry& head = entries_[order_[first + runStart]];
        std::size_t runEnd = runStart + 1;
        // Each candidate is compared with the head, whose material and textures are the ones bound
        // for the whole run.
        while (runEnd < count && SameBatch(head, entries_[order_[first + runEnd]])) {
            ++runEnd;
        }
        const Material& material = head.material != nullptr ? *head.material : spriteMaterial_;
        if (material.opaque()) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
        }
        if (!cold_.empty()) DecodeAheadOf(head);
        material.Apply({&viewProjection_, head.texture, head.mask, white_.get(), head.patternPage});
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((runEnd - runStart) * 6),
                       GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(runStart * 6 * sizeof(std::uint16_t)));
        ++stats_.drawCalls;
        runStart = runEnd;
    }
}

}  // namespace wd
