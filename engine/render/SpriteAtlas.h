#pragma once
// Every sprite of the art manifest, by name. Each sheet is loaded once; a sheet `X.png`
// with a neighbour `X.mask.png` (creature fur mask, same layout) gives its sprites that mask.

#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace wd {

class SpriteAtlas {
public:
    /// Reads the manifest and the sheets' sizes (no GL needed: pixels upload at first draw).
    /// Throws std::runtime_error with the
    /// manifest file and line for bad lines, missing sheets or rects outside their sheet.
    static SpriteAtlas Load(const std::string& manifestPath);

    /// The sprite of that name, or null.
    const Sprite* Find(const std::string& name) const;
    /// Sprite names in alphabetical order.
    std::vector<std::string> Names() const;
    /// How many distinct sheet textures were loaded.
    int SheetCount() const { return sheetCount_; }

private:
    std::map<std::string, Sprite> sprites_;
    int sheetCount_ = 0;
};

}  // namespace wd
