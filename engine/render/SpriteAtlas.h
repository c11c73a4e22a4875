#pragma once
// Every sprite of the art manifest, by name. Each sheet is loaded once; a sheet `X.png`
// with a neighbour `X.mask.png` (creature fur mask, same layout) gives its sprites that mask.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

namespace wd {

class SpriteAtlas {
public:
    /// An atlas of no sprites.
    SpriteAtlas() = default;

    /// Reads the manifest and the sheets' sizes (no GL needed: pixels upload at first draw).
    /// Throws std::runtime_error with the
    /// manifest file and line for bad lines, missing sheets or rects outside their sheet.
    static SpriteAtlas Load(const std::string& manifestPath);
    /// The same, but a sheet not in the folder yet (its file still on its way) is left out
    /// with its sprites, until AddSheetsLeftOut.
    static SpriteAtlas LoadSheetsPresent(const std::string& manifestPath);
    /// Adds the sheets left out and their sprites, throwing as Load does (a sheet still
    /// missing among them). Sprites found before stay where they are.
    void AddSheetsLeftOut();

    /// The sprite of that name, or null.
    const Sprite* Find(const std::string& name) const;
    /// Sprite names in alphabetical order.
    std::vector<std::string> Names() const;
    /// How many distinct sheet textures were loaded.
    int SheetCount() const { return static_cast<int>(sheets_.size()); }

private:
    struct Sheet {
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Texture> mask;
    };
    explicit SpriteAtlas(std::string manifestPath) : manifestPath_(std::move(manifestPath)) {}
    /// The sheet at `path` and its fur mask, if it has one beside it.
    static Sheet LoadSheet(const std::string& path);
    /// Reads the manifest and adds the sheets it names that are not in yet, with their
    /// sprites; `onlyPresent` leaves out those whose file is not in the folder.
    void AddSheets(bool onlyPresent);

    std::string manifestPath_;
    std::map<std::string, Sheet> sheets_;
    std::map<std::string, Sprite> sprites_;
};

}  // namespace wd
