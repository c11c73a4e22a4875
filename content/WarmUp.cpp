#include "content/WarmUp.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "content/FolderTextures.h"
#include "content/GameAssets.h"
#include "content/ScreenLayout.h"
#include "engine/audio/AudioError.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureWarmer.h"

namespace wd::content {
namespace {

/// One sprite of each sheet the play field's first frame draws besides the background: the
/// shadows, the cats, the props and the title's pictures.
std::vector<const Sprite*> FirstScreenSprites(const GameAssets& assets) {
    std::vector<const Sprite*> sprites;
    for (const char* name : {"shadow", "neko_stand_down_0", "ribbon", "ui_panel"})
        sprites.push_back(&assets.SpriteNamed(name));
    return sprites;
}

/// One sprite of each sheet play draws that the first screen does not.
std::vector<const Sprite*> SheetsAfterTheFirstScreen(const GameAssets& assets) {
    const std::vector<const Sprite*> first = FirstScreenSprites(assets);
    std::vector<const Sprite*> later;
    for (const Sprite* sprite : assets.OneSpritePerDrawnSheet()) {
        const bool shown = std::any_of(first.begin(), first.end(), [&](const Sprite* f) {
            return &f->GetTexture() == &sprite->GetTexture();
        });
        if (!shown) later.push_back(sprite);
    }
    return later;
}

/// A warmer on a new object of `scene` with what the first screen shows queued first: the
/// background at the screen's size and the sheets of `sprites`, creatures with their fur mask
/// and shader; then each pattern and accessory picture once on a cat, decoded and copied into
/// the creatures' pattern atlas (together they weigh less than one sheet), which keeps room
/// for them all; then the sheets of `later`.
void AddWarmer(Scene& scene, const std::vector<const Sprite*>& sprites, int startAfterFrames,
               const std::vector<const Sprite*>& later = {}) {
    Engine& engine = scene.engine();
    Renderer* renderer = engine.services().Find<Renderer>();
    if (!renderer) return;
    GameAssets& assets = AssetsOf(engine);
    TextureWarmer& warmer = scene.CreateObject("TextureWarmer").AddComponent<TextureWarmer>();
    warmer.startAfterFrames = startAfterFrames;
    if (auto opaque = OpaqueMaterial(engine)) warmer.Add(*BackgroundPicture(engine), opaque.get());
    const Material creature = renderer->shaders().CreatureMaterial();
    const auto addSheets = [&](const std::vector<const Sprite*>& sheets) {
        for (const Sprite* sprite : sheets)
            warmer.Add(*sprite, sprite->Mask() != nullptr ? &creature : nullptr);
    };
    addSheets(sprites);
    const Sprite& cat = assets.SpriteNamed("neko_stand_down_0");
    std::vector<std::shared_ptr<Texture>> coats = NekoPatterns(assets);
    for (auto& pattern : OtherAnimalPatterns(assets)) coats.push_back(std::move(pattern));
    // The accessories wear their pictures as their coats, larger than the patterns.
    for (auto& picture : AccessoryPictures(assets)) coats.push_back(std::move(picture));
    // Every coat reaches the pattern page within seconds: it grows once, to hold them all.
    std::map<int, int> coatsOfSize;
    for (const auto& coat : coats) ++coatsOfSize[coat->Width()];
    for (const auto& [size, count] : coatsOfSize) renderer->batch().patterns().Reserve(count, size);
    for (const auto& pattern : coats) {
        Material coat = creature;
        coat.SetTexture("_PatternTex", pattern);
        warmer.Add(cat, &coat);
    }
    addSheets(later);
}

}  // namespace

void DecodeFirstFrameAhead(Engine& engine) {
    if (!engine.services().Find<Renderer>()) return;
    BackgroundPicture(engine)->GetTexture().DecodeAhead();
    for (const Sprite* sprite : FirstScreenSprites(AssetsOf(engine))) {
        sprite->GetTexture().DecodeAhead();
        if (sprite->Mask()) sprite->Mask()->DecodeAhead();
    }
}

void AddLogoWarmer(Scene& scene) {
    if (!scene.engine().services().Find<Renderer>()) return;
    const GameAssets& assets = AssetsOf(scene.engine());
    AddWarmer(scene, FirstScreenSprites(assets), 0, SheetsAfterTheFirstScreen(assets));
}

void AddPlayFieldWarmer(Scene& scene, int startAfterFrames) {
    if (!scene.engine().services().Find<Renderer>()) return;
    AddWarmer(scene, AssetsOf(scene.engine()).OneSpritePerDrawnSheet(), startAfterFrames);
}

void LoadSoundsAhead(Scene& scene, const Component& owner) {
    AudioLibrary* library = scene.engine().services().Find<AudioLibrary>();
    if (!library) return;
    // Effects are WAV files (the tunes are streamed, and loaded as music, not here).
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(library->folder(), error))
        if (entry.path().extension() == ".wav") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    Routine routine;
    for (const std::string& name : names) {
        routine.WaitFrame().Do([library, name] {
            try {
                library->Prepare(name);
            } catch (const AudioError&) {
                // The play field's build asks for it again and stops with the file's name.
            }
        });
    }
    scene.routines().Start(owner, std::move(routine));
}

}  // namespace wd::content
