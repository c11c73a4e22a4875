#pragma once
// Every tiling pattern the creatures wear, copied side by side into a few large pages, so that
// cats in different patterns share one texture and batch into one draw call. Each tile keeps
// a two-texel border copied from its opposite edges: a shader that wraps its coordinate into
// the tile and filters linearly reads across the seam exactly as GL_REPEAT would.
//
// A pattern is copied once, when first placed; later changes to that texture's pixels are
// not seen. A pattern loaded from a file is decoded then (unless that was started ahead) and
// its tile, border included, is sent straight to the page: the pattern's own texture never
// reaches the GPU, and no shader runs. One made from pixels is drawn into its slot.
//
// A page starts as tall as the first tile it holds (often the white one of creatures without
// a coat), and when a second row is needed grows at once to hold every
// pattern the game reserved room for (`Reserve`), or to square, rather than a row at a time,
// each step a new texture. A grown page is a new texture holding the old one's texels at the
// same places, so a place found before the growth stays true on the page that replaced its
// own (`PageNow`).

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace wd {

class PatternAtlas {
public:
    /// Where a pattern lies: its page and the tile's rectangle in the page's texels (corner
    /// and size), the tile's texel (0, 0) at the corner. Texels, not texture coordinates: they
    /// stay true when the page grows.
    struct Place {
        const Texture* page = nullptr;
        int x = 0, y = 0, width = 0, height = 0;
    };

    /// Needs a current GL context.
    PatternAtlas();
    ~PatternAtlas();
    PatternAtlas(const PatternAtlas&) = delete;
    PatternAtlas& operator=(const PatternAtlas&) = delete;

    /// Room for `count` patterns of `size` x `size` texels (every coat the game has, its
    /// accessories' pictures), beside the room reserved for other sizes; asked again for a
    /// size, the larger count holds. A page that outgrows its first row grows to hold every
    /// pattern reserved for, not to square. Tiles of one size share rows of their own, so the room
    /// needed does not depend on the order they come in. More patterns than reserved still
    /// find room, the page then growing to square.
    void Reserve(int count, int size);
    /// The pattern's place, reserved on first sight; its pixels arrive at the next Flush.
    Place PlaceOf(const Texture& pattern);
    /// As PlaceOf, for a pattern made from pixels that the caller still holds: `premultiplied`
    /// (the pattern's size, rows top-down, alive until the next Flush) is sent as its tile's
    /// texels rather than the texture drawn in, which would need the copy shader (a driver that
    /// builds shaders at their first draw builds it in that frame).
    Place PlaceOf(const Texture& pattern, const std::uint8_t* premultiplied);
    /// The page that holds, at the same texels, what `page` (given by PlaceOf since the last
    /// Flush) held: itself, or the one it grew into.
    const Texture* PageNow(const Texture* page) const;
    /// Copies the patterns placed since the last call, and the pages outgrown meanwhile into
    /// their successors, in the order they happened, then lets go of the outgrown pages. Draws
    /// into the pages: call it outside any drawing, it leaves the framebuffer and viewport as
    /// it found them.
    void Flush();

    /// Pages this wide (and at most this tall) hold most patterns; a larger pattern gets a
    /// page of its own.
    static constexpr int kPageSize = 1024;
    /// Texels copied around each tile from its opposite edge.
    static constexpr int kBorder = 2;

private:
    /// A row of slots of one height, filled left to right.
    struct Shelf {
        int y, height;
        int x;  ///< where its next slot goes
    };
    struct Page {
        std::unique_ptr<RenderTexture> target;
        std::vector<Shelf> shelves;
        int top = 0;  ///< where the next shelf goes
    };
    /// One copy for Flush: a pattern into its slot (its border corner at x, y), or, where
    /// `pattern` is null, an outgrown page's texels into the bottom of its successor.
    struct Pending {
        const Texture* pattern;      ///< alive until Flush, as the batcher's inputs are until End
        const std::uint8_t* texels;  ///< the pattern's, when the placer handed them over
        const RenderTexture* from;
        const RenderTexture* into;
        int x, y;
    };

    /// The index of a page with room for a w x h slot (border included), grown or opened when
    /// none has; (x, y) is the slot's corner.
    std::size_t PageWithRoom(int width, int height, int& x, int& y);
    /// Replaces the page's target by one at least `height` texels tall: the reserved height
    /// where that is enough, else square.
    void Grow(std::size_t page, int height);
    /// Sends a pattern's texels (handed over, or its file's decoded) to its slot, wrapped into
    /// the border; false for a pattern with neither.
    static bool SendPattern(const Pending& copy);
    void DrawPattern(const Pending& copy) const;
    static void CopyPage(const Pending& copy);

    std::vector<Page> pages_;
    /// Patterns reserved for, by size, and the height a page grows to from its first row to
    /// hold them (0 for square).
    std::map<int, int> reservedCounts_;
    int reservedHeight_ = 0;
    /// A placed pattern's page (by index: a page that grows is another texture) and tile.
    struct Slot {
        std::size_t page;
        int x, y, width, height;
    };
    Place PlaceIn(const Slot& slot) const;

    std::unordered_map<std::uint64_t, Slot> slots_;  ///< by texture serial
    std::vector<Pending> pending_;
    /// A page outgrown since the last Flush, and the index of the page it grew into.
    struct Outgrown {
        std::unique_ptr<RenderTexture> target;
        std::size_t page;
    };
    std::vector<Outgrown> outgrown_;
    std::unique_ptr<Shader> copyShader_;
    unsigned int copyBuffer_ = 0;
};

}  // namespace wd
