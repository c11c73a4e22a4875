#pragma once
// The shipped files the content is built from: the art manifest's sprites, the pattern
// textures and the paths of the tables and sounds. Nothing here needs GL (pixels upload at
// the first draw), so tests build the real scenes without a window. Registered once as an
// engine service by the app and by tests.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace wd {
class Engine;
}

namespace wd::content {

/// The rate every sound of the game is authored at (tools/sound/check.py refuses any other),
/// so the rate the sound output mixes at.
inline constexpr int kSoundSampleRate = 22050;

class GameAssets {
public:
    /// Reads `assetDir`/art/sprites.txt. Throws std::runtime_error naming the file and line.
    static std::unique_ptr<GameAssets> Load(const std::string& assetDir);
    /// The same for a folder whose files are still arriving (a browser page fetching them):
    /// only the sheets in it now. The others, and their sprites, come with AddLateFiles.
    static std::unique_ptr<GameAssets> LoadFilesPresent(const std::string& assetDir);
    /// Takes in the sheets that were not in the folder at the load; each must be in now.
    void AddLateFiles() { atlas_.AddSheetsLeftOut(); }

    /// The sprite of that name; a name the manifest lacks is an error of the content.
    const Sprite& SpriteNamed(const std::string& name) const;
    bool HasSprite(const std::string& name) const { return atlas_.Find(name) != nullptr; }
    /// One sprite of each sheet the game draws sprites from (the first by name), to get the
    /// sheets ready: not the background's, shown only as a picture of the screen's size, nor
    /// the patterns', drawn only through the creatures' pattern atlas.
    std::vector<const Sprite*> OneSpritePerDrawnSheet() const;
    /// The repeating pattern texture art/patterns/<name>.png, loaded once.
    std::shared_ptr<Texture> Pattern(const std::string& name);
    /// A whole picture (art/<file>), loaded once with every texel: drawn at its own scale,
    /// not the sheets', it is not decoded at the sheet scale.
    std::shared_ptr<Texture> Picture(const std::string& file);
    /// The same picture shown no taller than `height` pixels, loaded once per height: decoded
    /// shrunk when it is taller, so a screen-filling picture has no more texels than pixels.
    std::shared_ptr<Texture> PictureAtHeight(const std::string& file, int height);
    /// `assetDir`/`relative`.
    std::string PathOf(const std::string& relative) const { return dir_ + "/" + relative; }

private:
    GameAssets(std::string dir, SpriteAtlas atlas)
        : dir_(std::move(dir)), atlas_(std::move(atlas)) {}
    std::string dir_;
    SpriteAtlas atlas_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

/// The registered assets of an engine (the app and the test fixtures register them).
GameAssets& AssetsOf(Engine& engine);

}  // namespace wd::content
