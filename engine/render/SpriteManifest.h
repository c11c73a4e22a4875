#pragma once
// The art manifest (assets/art/sprites.txt): one sprite a line,
//   NAME SHEET X Y W H PIVOT_X PIVOT_Y PPU [TRIM_X TRIM_Y TRIM_W TRIM_H]
// rect origin at the sheet's top-left, pivot normalised from the rect's bottom-left, the
// optional trim the part of the rect (in sheet pixels) that holds every visible texel,
// `#` starts a comment. Parsing needs no GL, so the table checker and tests can use it.

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace wd {

class SpriteManifest {
public:
    struct Entry {
        std::string name;
        std::string sheet;  ///< file name as written, relative to the manifest's folder
        PixelRect rect;
        Vec2 pivot;
        float pixelsPerUnit = 100.0f;
        PixelRect trim;  ///< the whole rect where the line gives no trim
        int line = 0;    ///< where it was written, for later error messages
    };

    /// Parses manifest text. Throws std::runtime_error "SOURCE:LINE: reason" on a bad line
    /// or a repeated name.
    static SpriteManifest Parse(const std::string& text, const std::string& sourceName);
    /// Reads and parses a manifest file; a missing file is an error naming it.
    static SpriteManifest Read(const std::string& path);

    const std::vector<Entry>& Entries() const { return entries_; }
    const std::string& SourceName() const { return sourceName_; }

private:
    std::vector<Entry> entries_;
    std::string sourceName_;
};

}  // namespace wd
