/*
 * Turns the roster's name lists into texture lists through the shared asset cache, one entry per
 * name and in the same order.
 */
#include "content/FolderTextures.h"

#include <string>

#include "content/GameAssets.h"
#include "content/Roster.h"

namespace wd::content {

namespace {

// Duplicates are kept: a name listed twice gives two entries that share one cached texture, so the
// positions after it do not shift.
template <class List, class Load>
std::vector<std::shared_ptr<Texture>> LoadAll(const List& names, Load load) {
    std::vector<std::shared_ptr<Texture>> textures;
    for (std::string_view name : names) textures.push_back(load(std::string(name)));
    return textures;
}

}  // namespace

std::vector<std::shared_ptr<Texture>> NekoPatterns(GameAssets& assets) {
    return LoadAll(roster::kNekoPatterns, [&](const std::string& n) { return assets.Pattern(n); });
}

std::vector<std::shared_ptr<Texture>> OtherAnimalPatterns(GameAssets& assets) {
    return LoadAll(roster::kOtherAnimalPatterns,
                   [&](const std::string& n) { return assets.Pattern(n); });
}

std::vector<std::shared_ptr<Texture>> AccessoryPictures(GameAssets& assets) {
    return LoadAll(roster::kAccessoryPatterns, [&](const std::string& n) {
        return assets.Picture("accessories/" + n + ".png");
    });
}

}  // namespace wd::content
