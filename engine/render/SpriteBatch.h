#pragma once
// The one batcher every sprite, image and glyph goes through. Between Begin and End callers
// submit quads; End sorts them (sorting layer, order in layer, farther z first, then
// submission order) and draws runs that share texture, mask and a material that draws alike
// with one draw call each. A creature's pattern, its turn and scale travel with its vertices
// (the pattern's tile in a PatternAtlas), so cats in different coats batch together.
// Vertices go into one streamed buffer per frame; no GL calls happen per quad. A frame that
// meets sheets still to be decoded (a returning player's full field, its first frame) has the
// next few decode beside the one being drawn, rather than each in turn on this thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/PatternAtlas.h"
#include "engine/render/RenderMath.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace wd {

/// Where a quad falls in the drawing order. Larger z is farther from the camera.
struct SortKey {
    int layer = 0;  ///< sorting layer index, lower drawn first
    int order = 0;  ///< order in layer, lower drawn first
    float z = 0.0f;
};

class SpriteBatch {
public:
    /// One quad; corners in the order bottom-left, bottom-right, top-right, top-left.
    struct Quad {
        Vec2 position[4];  ///< world space
        Vec2 uv[4];
        Vec2 local[4];  ///< the sprite's own space, for shaders that tile over it
        Color color;    ///< straight alpha; premultiplied here
        const Texture* texture = nullptr;
        const Texture* mask = nullptr;       ///< fur mask sheet, or null
        const Material* material = nullptr;  ///< null draws with the sprite shader
        SortKey key;
    };

    struct Stats {
        int drawCalls = 0;
        int quads = 0;
    };

    /// Needs a current GL context.
    explicit SpriteBatch(const ShaderLibrary& shaders);
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    /// Starts a frame drawn with this camera matrix into the bound framebuffer.
    void Begin(const Mat4& viewProjection);
    /// Queues a quad. Its textures and material must stay alive until End.
    void Submit(const Quad& quad);
    /// Queues a sprite placed by `world` (its object's transform); flips mirror about the pivot.
    /// The quad covers the sprite's drawn part (its trim), not its whole rect.
    void SubmitSprite(const Sprite& sprite, const Affine2D& world, Color color, bool flipX,
                      bool flipY, const Material* material, SortKey key);
    /// Sorts and draws everything queued since Begin.
    void End();

    /// Counts of the last End.
    const Stats& LastFrame() const { return stats_; }
    /// A 1x1 white texture: untextured quads and unset samplers use it.
    const Texture& White() const { return *white_; }
    /// The creatures' pattern pages.
    PatternAtlas& patterns() { return patterns_; }

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t rgba[4];
        /// Sprite-local; for a shader that reads a pattern place, already turned and scaled
        /// into the pattern's coordinate.
        float localX, localY;
        std::uint16_t patternPlace[4];  ///< the tile's corner and size in its page's texels
    };
    struct Entry {
        SortKey key;
        const Texture* texture;
        const Texture* mask;
        const Material* material;
        const Texture* patternPage;  ///< null unless the material's shader reads a pattern place
    };

    /// The pattern's page for the quad's vertices, and its place and coordinates written into them.
    const Texture* PlacePattern(const Material& material, Vertex* corners);

    bool SameBatch(const Entry& a, const Entry& b) const;
    void SortEntries();
    /// The sorted quads' sheets and masks that wait for their decoding, in the order drawn.
    void ListColdSheets();
    /// Before a run draws: its cold sheets and the next few start decoding ahead, so that
    /// the cores decode side by side while this thread waits for the one it needs. Only a
    /// few: each decoded sheet is held on the CPU until its run uploads it.
    void DecodeAheadOf(const Entry& head);
    void DrawChunk(std::size_t first, std::size_t count);

    Material spriteMaterial_;
    PatternAtlas patterns_;
    std::shared_ptr<Texture> white_;
    unsigned int vertexBuffer_ = 0;
    unsigned int indexBuffer_ = 0;
    Mat4 viewProjection_;
    std::vector<Entry> entries_;
    std::vector<Vertex> vertices_;  ///< four per entry, in submission order
    std::vector<std::uint32_t> order_;
    std::vector<Vertex> sorted_;
    std::vector<const Texture*> cold_;
    std::size_t coldStarted_ = 0;  ///< of cold_, those whose decoding ahead has started
    Stats stats_;
};

}  // namespace wd
