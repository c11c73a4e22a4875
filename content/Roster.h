#pragma once
// What each folder holds, in order: its character templates and its pattern textures, as
// assets/ROSTER.md fixes them. The catalogue's `index` and `pattern` columns are positions in
// these lists and saved creatures keep those numbers, so a list only ever grows at its end.
// The content's folders are built from these lists, and the table checker counts them.
#include <array>
#include <string_view>

#include "game/data/CatalogueChecker.h"

namespace wd::content::roster {

inline constexpr std::array<std::string_view, 1> kNekoTemplates{"Neko"};
inline constexpr std::array<std::string_view, 1> kNekoBigTemplates{"NekoBig"};
/// Tiles at assets/art/patterns/<name>.png.
inline constexpr std::array<std::string_view, 32> kNekoPatterns{
    "orange_tabby", "brown_tabby",  "grey_tabby", "snow_white", "midnight_black", "calico",     "tuxedo",
    "tortoiseshell", "siamese_point", "spots",    "stripes",    "stars",          "hearts",     "polka_dots",
    "cream",        "blue_grey",    "bicolor",    "sakura",     "rainbow",        "checker",    "galaxy",
    "zigzag",       "flowers",      "moons",      "bubbles",    "leaves",         "snowflakes", "mint_stripes",
    "lemon",        "strawberry",   "clouds",     "gold"};

inline constexpr std::array<std::string_view, 4> kOtherAnimalTemplates{"Dog", "Rabbit", "Penguin", "Fox"};
/// White: the animal shows its own colours.
inline constexpr std::array<std::string_view, 1> kOtherAnimalPatterns{"plain"};

inline constexpr std::array<std::string_view, 5> kAccessoryTemplates{"Ribbon", "YarnBall", "Box", "Cushion",
                                                                     "FishToy"};
/// Whole pictures at assets/art/accessories/<name>.png: template 0 shows its pattern as its picture.
inline constexpr std::array<std::string_view, 5> kAccessoryPatterns{"ribbon", "yarn_ball", "box", "cushion",
                                                                    "fish_toy"};

/// PaintCan paints every cat, StarCandy flies to the centre with stars, Key gives a key, Letter
/// flies to the collection corner, Bubble vanishes. Items use the cat patterns (a paint item's
/// `pattern` is a cat pattern number).
inline constexpr std::array<std::string_view, 5> kItemTemplates{"PaintCan", "StarCandy", "Key", "Letter", "Bubble"};

/// One catalogue row per template, in this order: Normal (0-2), Tora (3-4), Big (5-6),
/// Accessory (7-8), Item (9-10). Balloons have no patterns.
inline constexpr std::array<std::string_view, 11> kBalloonTemplates{
    "BalloonPink",           "BalloonSky",           "BalloonLemon",    "BalloonToraOrange",
    "BalloonToraMint",       "BalloonBigLilac",      "BalloonBigPeach", "BalloonAccessoryHeart",
    "BalloonAccessoryStar",  "BalloonItemGift",      "BalloonItemCloud"};

/// The folders as the table checker sees them: how many templates and patterns each offers.
inline game::CatalogueChecker::Folders CheckerFolders() {
    using F = game::FolderControl::FolderType;
    auto n = [](const auto& list) { return static_cast<int>(list.size()); };
    return {
        {F::Neko, {n(kNekoTemplates), n(kNekoBigTemplates), n(kNekoPatterns)}},
        {F::OtherAnimal, {n(kOtherAnimalTemplates), 0, n(kOtherAnimalPatterns)}},
        {F::Accessory, {n(kAccessoryTemplates), 0, n(kAccessoryPatterns)}},
        {F::Item, {n(kItemTemplates), 0, n(kNekoPatterns)}},
        {F::Balloon, {n(kBalloonTemplates), 0, 0}},
    };
}

}  // namespace wd::content::roster
