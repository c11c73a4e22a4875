#pragma once
// Every tiling pattern the creatures wear, copied side by side into a few large pages, so that
// cats in different patterns share one texture and batch into one draw call. Each tile keeps
// a two-texel border copied from its opposite edges: a shader that wraps its coordinate into
// the tile and filters linearly reads across the seam exactly as GL_REPEAT would.
//
// A pattern is copied once, when first placed (on the GPU, so its file is decoded then if it
// was not yet); later changes to that texture's pixels are not seen.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace wd {

class PatternAtlas {
public:
    /// Where a pattern lies: its page and the tile's rectangle in the page's texture
    /// coordinates (origin and size), the tile's texel (0, 0) at the origin.
    struct Place {
        const Texture* page = nullptr;
        float u = 0, v = 0, width = 0, height = 0;
    };

    /// Needs a current GL context.
    PatternAtlas();
    ~PatternAtlas();
    PatternAtlas(const PatternAtlas&) = delete;
    PatternAtlas& operator=(const PatternAtlas&) = delete;

    /// The pattern's place, reserved on first sight; its pixels arrive at the next Flush.
    Place PlaceOf(const Texture& pattern);
    /// Copies the patterns placed since the last call. Draws into the pages: call it outside
    /// any drawing, it leaves the framebuffer and viewport as it found them.
    void Flush();

    /// Pages of this size hold most patterns; a larger pattern gets a page of its own.
    static constexpr int kPageSize = 1024;
    /// Texels copied around each tile from its opposite edge.
    static constexpr int kBorder = 2;

private:
    struct Page {
        std::unique_ptr<RenderTexture> target;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;  ///< the next free spot, filled row by row
    };
    struct Pending {
        const Texture* pattern;  ///< alive until Flush, as the batcher's inputs are until End
        std::size_t page;
        int x, y;  ///< the tile's border corner, in page texels
    };

    /// The index of a page with room for a w x h slot (border included), opened when none
    /// has; (x, y) is the slot's corner.
    std::size_t PageWithRoom(int width, int height, int& x, int& y);
    void Copy(const Pending& copy) const;

    std::vector<Page> pages_;
    std::unordered_map<std::uint64_t, Place> places_;  ///< by texture serial
    std::vector<Pending> pending_;
    std::unique_ptr<Shader> copyShader_;
    unsigned int copyBuffer_ = 0;
};

}  // namespace wd
