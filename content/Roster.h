#pragma once
// What each folder holds, in order: its character templates and its pattern textures, as
// assets/ROSTER.md fixes them. The catalogue's `index` and `pattern` columns are positions in
// these lists and saved creatures keep those numbers, so a list only ever grows at its end.
// The content's folders are built from these lists, and the table checker counts them.
#include <array>
#include <string_view>

#include "game/data/CatalogueChecker.h"
#include "game/objects/BalloonAction.h"

namespace wd::content::roster {

inline constexpr std::array<std::string_view, 1> kNekoTemplates{"Neko"};
inline constexpr std::array<std::string_view, 1> kNekoBigTemplates{"NekoBig"};
/// Tiles at assets/art/patterns/<name>.png.
inline constexpr std::array<std::string_view, 32> kNekoPatterns{
    "orange_tabby", "brown_tabby", "grey_tabby",    "snow_white",    "midnight_black",
    "calico",       "tuxedo",      "tortoiseshell", "siamese_point", "spots",
    "stripes",      "stars",       "hearts",        "polka_dots",    "cream",
    "blue_grey",    "bicolor",     "sakura",        "rainbow",       "checker",
    "galaxy",       "zigzag",      "flowers",       "moons",         "bubbles",
    "leaves",       "snowflakes",  "mint_stripes",  "lemon",         "strawberry",
    "clouds",       "gold"};

inline constexpr std::array<std::string_view, 4> kOtherAnimalTemplates{"Dog", "Rabbit", "Penguin",
                                                                       "Fox"};
/// White: the animal shows its own colours.
inline constexpr std::array<std::string_view, 1> kOtherAnimalPatterns{"plain"};

inline constexpr std::array<std::string_view, 5> kAccessoryTemplates{"Ribbon", "YarnBall", "Box",
                                                                     "Cushion", "FishToy"};
/// Whole pictures at assets/art/accessories/<name>.png: template 0 shows its pattern as its
/// picture.
inline constexpr std::array<std::string_view, 5> kAccessoryPatterns{"ribbon", "yarn_ball", "box",
                                                                    "cushion", "fish_toy"};

/// PaintCan paints every cat, StarCandy flies to the centre with stars, Key gives a key, Letter
/// flies to the collection corner, Bubble vanishes. Items use the cat patterns (a paint item's
/// `pattern` is a cat pattern number).
inline constexpr std::array<std::string_view, 5> kItemTemplates{"PaintCan", "StarCandy", "Key",
                                                                "Letter", "Bubble"};

/// A balloon's catalogue row: its template and the kind it is, which picks the spawner's list
/// it joins and so what rides it.
struct Balloon {
    std::string_view name;
    game::BalloonAction::BalloonType kind;
};

/// One catalogue row per balloon template, in this order. Balloons have no patterns.
inline constexpr std::array<Balloon, 11> kBalloons{{
    {"BalloonPink", game::BalloonAction::BalloonType::Normal},
    {"BalloonSky", game::BalloonAction::BalloonType::Normal},
    {"BalloonLemon", game::BalloonAction::BalloonType::Normal},
    {"BalloonToraOrange", game::BalloonAction::BalloonType::Tora},
    {"BalloonToraMint", game::BalloonAction::BalloonType::Tora},
    {"BalloonBigLilac", game::BalloonAction::BalloonType::Big},
    {"BalloonBigPeach", game::BalloonAction::BalloonType::Big},
    {"BalloonAccessoryHeart", game::BalloonAction::BalloonType::Accessory},
    {"BalloonAccessoryStar", game::BalloonAction::BalloonType::Accessory},
    {"BalloonItemGift", game::BalloonAction::BalloonType::Item},
    {"BalloonItemCloud", game::BalloonAction::BalloonType::Item},
}};

/// The folders as the table checker sees them: how many templates and patterns each offers.
inline game::CatalogueChecker::Folders CheckerFolders() {
    using F = game::FolderControl::FolderType;
    auto n = [](const auto& list) { return static_cast<int>(list.size()); };
    return {
        {F::Neko, {n(kNekoTemplates), n(kNekoBigTemplates), n(kNekoPatterns)}},
        {F::OtherAnimal, {n(kOtherAnimalTemplates), 0, n(kOtherAnimalPatterns)}},
        {F::Accessory, {n(kAccessoryTemplates), 0, n(kAccessoryPatterns)}},
        {F::Item, {n(kItemTemplates), 0, n(kNekoPatterns)}},
        {F::Balloon, {n(kBalloons), 0, 0}},
    };
}

}  // namespace wd::content::roster
