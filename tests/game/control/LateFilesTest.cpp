// A browser page starts the game on the few files the boot logo shows and fetches the rest
// while the logo plays. Started on those alone, the boot draws its logo and reads nothing else
// for as long as the rest take; once they are in, the play field loads behind the logo and the
// title shows, with every sprite a whole folder gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/AutomationHost.h"
#include "app/Services.h"
#include "content/GameAssets.h"
#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/SaveFolder.h"
#include "tests/engine/render/RenderTestGl.h"
#include "tests/support/PlaySceneWorld.h"
#include "tests/support/TempFolder.h"

namespace wd {
namespace {

namespace fs = std::filesystem;

/// The files content/boot-files.txt names.
std::vector<std::string> BootFiles() {
    std::ifstream list(std::string(WD_SOURCE_DIR) + "/content/boot-files.txt");
    std::vector<std::string> files;
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') files.push_back(line);
    return files;
}

/// Copies the shipped assets into `into`: those `boot` names, or all the others.
void CopyAssets(const fs::path& into, const std::vector<std::string>& boot, bool bootOnes) {
    const fs::path from = WD_ASSET_DIR;
    const std::set<std::string> first(boot.begin(), boot.end());
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = fs::relative(entry.path(), from).generic_string();
        if (first.count(relative) != bootOnes) continue;
        fs::create_directories((into / relative).parent_path());
        fs::copy_file(entry.path(), into / relative);
    }
}

/// Each sprite's name and whether it has a fur mask.
std::set<std::string> SpritesOf(const content::GameAssets& assets, const fs::path& dir) {
    std::set<std::string> sprites;
    std::ifstream manifest(dir / "art" / "sprites.txt");
    for (std::string line; std::getline(manifest, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::string name = line.substr(0, line.find(' '));
        if (!assets.HasSprite(name)) continue;
        sprites.insert(name + (assets.SpriteNamed(name).Mask() ? " masked" : ""));
    }
    return sprites;
}

TEST(LateFiles, TheLogoPlaysOnTheBootsFilesAloneAndThePlayFieldComesOnceTheRestAreIn) {
    const std::vector<std::string> boot = BootFiles();
    ASSERT_FALSE(boot.empty());
    test::TempFolder assets;
    CopyAssets(assets.Path(), boot, true);
    test::TempFolder save;
    const SaveFolder saveFolder(save.Path());
    const app::Options options =
        scenarios::PlaySceneWorld::HeadlessOptions(save.Path().string(), 1);
    test::Gl();
    Engine engine;
    bool arrived = false;
    app::SetUpEngine(engine, options, saveFolder, assets.Path().string(),
                     [&arrived] { return arrived; });
    engine.services().Find<DebugLog>()->SetEchoToStderr(false);
    app::InstallDrawing(engine, nullptr);
    const content::GameAssets& shipped = content::AssetsOf(engine);
    engine.StartScene(content::kBootSceneName);

    // Twice the logo's time: it plays on, drawn from its own sheets, and nothing loads.
    for (int frame = 0; frame < 480; ++frame) engine.RunFixedFrame();
    EXPECT_EQ(engine.activeScene()->name(), content::kBootSceneName);
    EXPECT_EQ(engine.scenes().building(), nullptr) << "the play scene loads without its files";
    for (const char* drawn : {"balloon_pink", "neko_stand_down_0", "logo", "star_0"})
        EXPECT_GT(shipped.SpriteNamed(drawn).GetTexture().TexelWidth(), 0)
            << drawn << " was not drawn";
    EXPECT_FALSE(shipped.HasSprite("background"));

    CopyAssets(assets.Path(), boot, false);
    arrived = true;
    int frames = 0;
    while (app::FlowStateName(engine) != "Title" && frames++ < 600) engine.RunFixedFrame();
    EXPECT_EQ(engine.activeScene()->name(), content::kPlaySceneName);
    EXPECT_EQ(app::FlowStateName(engine), "Title");
    // The logo's last seconds were time enough to build the play field behind it.
    EXPECT_LT(frames, 240);
    const auto whole = content::GameAssets::Load(WD_ASSET_DIR);
    EXPECT_EQ(SpritesOf(shipped, WD_ASSET_DIR), SpritesOf(*whole, WD_ASSET_DIR));
}

}  // namespace
}  // namespace wd
