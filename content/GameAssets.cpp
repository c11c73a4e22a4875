/*
 * Loads the sprite manifest into an atlas, then serves sprites by name and textures by file. The
 * texture loaders share one map that is filled on first request and owns what it holds, so a
 * texture lives at least as long as these assets.
 */
#include "content/GameAssets.h"

#include <limits>
#include <set>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace wd::content {

std::unique_ptr<GameAssets> GameAssets::Load(const std::string& assetDir) {
    SpriteAtlas atlas = SpriteAtlas::Load(assetDir + "/art/sprites.txt");
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<GameAssets>(new GameAssets(assetDir, std::move(atlas)));
}

std::unique_ptr<GameAssets> GameAssets::LoadFilesPresent(const std::string& assetDir) {
    SpriteAtlas atlas = SpriteAtlas::LoadSheetsPresent(assetDir + "/art/sprites.txt");
    return std::unique_ptr<GameAssets>(new GameAssets(assetDir, std::move(atlas)));
}

const Sprite& GameAssets::SpriteNamed(const std::string& name) const {
    const Sprite* sprite = atlas_.Find(name);
    if (!sprite) throw std::runtime_error(dir_ + "/art/sprites.txt has no sprite \"" + name + "\"");
    return *sprite;
}

std::vector<const Sprite*> GameAssets::OneSpritePerDrawnSheet() const {
    std::vector<const Sprite*> sprites;
    // Starting the set with the background's sheet keeps that sheet out of the result; SpriteNamed
    // throws if the background is not in the atlas yet.
    std::set<const Texture*> sheets{&SpriteNamed("background").GetTexture()};
    for (const std::string& name : atlas_.Names()) {
        // Skipped before its sheet is recorded, so a sheet that also holds other sprites is still
        // represented by one of those.
        if (name.starts_with("pattern_")) continue;
        const Sprite* sprite = atlas_.Find(name);
        if (sheets.insert(&sprite->GetTexture()).second) sprites.push_back(sprite);
    }
    return sprites;
}

std::shared_ptr<Texture> GameAssets::Pattern(const std::string& name) {
    std::string key = "patterns/" + name + ".png";
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    auto texture = Texture::Load(PathOf("art/" + key), Texture::Wrap::Repeat);
    textures_.emplace(key, texture);
    return texture;
}

std::shared_ptr<Texture> GameAssets::Picture(const std::string& file) {
    auto it = textures_.find(file);
    if (it != textures_.end()) return it->second;
    auto texture = Texture::LoadWhole(PathOf("art/" + file));
    textures_.emplace(file, texture);
    return texture;
}

std::shared_ptr<Texture> GameAssets::PictureAtHeight(const std::string& file, int height) {
    // The height is part of the key: "a.png" at 720 is kept as "a.png@720", apart from the whole
    // picture's "a.png" and from other heights.
    const std::string key = file + "@" + std::to_string(height);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    // The width limit is the largest int, so only the height decides the shrinking.
    auto texture =
        Texture::LoadShrunk(PathOf("art/" + file), std::numeric_limits<int>::max(), height);
    textures_.emplace(key, texture);
    return texture;
}

GameAssets& AssetsOf(Engine& engine) {
    GameAssets* assets = engine.services().Find<GameAssets>();
    if (!assets) throw std::logic_error("the game's assets were not registered with the engine");
    return *assets;
}

}  // namespace wd::content
