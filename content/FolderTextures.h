#pragma once
// The pattern textures of each play-field folder (FolderControl), in the order assets/ROSTER.md
// fixes (the catalogue's `pattern` is a position in these lists).
#include <memory>
#include <vector>

namespace wd {
class Texture;
}

namespace wd::content {

class GameAssets;

/// The cats' tiles (the items share them).
std::vector<std::shared_ptr<Texture>> NekoPatterns(GameAssets& assets);
/// The other animals' plain white tile: they show their own colours.
std::vector<std::shared_ptr<Texture>> OtherAnimalPatterns(GameAssets& assets);
/// The accessories' whole pictures: an accessory of template 0 shows its pattern as its picture.
std::vector<std::shared_ptr<Texture>> AccessoryPictures(GameAssets& assets);

}  // namespace wd::content
