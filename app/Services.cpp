/*
 * Assembles the engine in two stages: SetUpEngine registers the services and then adds physics,
 * animation and the scenes, and InstallDrawing adds the renderer and the fonts. Services are
 * handed over to the engine, while the references kept here wire later ones to earlier ones. That
 * fixes the order in RegisterServices: the log comes before the store and analytics that take it,
 * and the assets before the sound library that asks them for its folder.
 */
#include "app/Services.h"

#include <functional>
#include <memory>
#include <utility>

#include "content/GameAssets.h"
#include "content/Scenes.h"
#include "engine/anim/InstallAnimation.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/SilentMixer.h"
#include "engine/core/Engine.h"
#include "engine/physics/InstallPhysics.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AssetArrival.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Device.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SaveFolder.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InstallInput.h"

namespace wd::app {

namespace {

void RegisterServices(Engine& engine, const Options& options, const SaveFolder& saveFolder,
                      const std::string& assetFolder, std::function<bool()> lateFilesArrived) {
    Services& services = engine.services();
    DebugLog& log = services.Set(std::make_unique<DebugLog>(saveFolder.File("debug.log")));
    services.Set(std::make_unique<PreferenceStore>(PreferenceStore::Open(saveFolder.Path(), log)));
    services.Set<AnalyticsSink>(
        std::make_unique<JsonlAnalyticsSink>(saveFolder.File("analytics.jsonl"), log));

    // The flag is false whenever the mouse option is set. Otherwise a headless run gets true
    // without asking the device, and a windowed one follows whether there is a touch screen.
    InstallInput(engine, !options.mouse && (options.headless || device::HasTouchScreen()));

    Screen& screen = services.Set(std::make_unique<Screen>());
    screen.Resize(options.screenWidth, options.screenHeight);
    if (options.safeAreaGiven)
        screen.safeArea = {static_cast<float>(options.safeX), static_cast<float>(options.safeY),
                           static_cast<float>(options.safeW), static_cast<float>(options.safeH)};

    services.Set(std::make_unique<SystemLanguage>(SystemLanguage::Detect(options.lang)));

    // An empty lateFilesArrived counts as false and selects the full load. Both tests of it must
    // come before the std::move below, which leaves it unspecified.
    content::GameAssets& assets =
        services.Set(lateFilesArrived ? content::GameAssets::LoadFilesPresent(assetFolder)
                                      : content::GameAssets::Load(assetFolder));
    if (lateFilesArrived)
        services.Set(std::make_unique<AssetArrival>(std::move(lateFilesArrived),
                                                    [&assets] { assets.AddLateFiles(); }));
    const std::string soundDir = assets.PathOf("sounds");

    // Both arms name Mixer, so they yield the same type and the rest of the game finds either
    // output under that one type. The sound callback holds the log by reference, so the log must
    // outlive its use.
    Mixer& mixer =
        options.headless
            ? services.Set<Mixer>(std::make_unique<SilentMixer>())
            : services.Set<Mixer>(device::OpenSoundOutput(
                  [&log](const std::string& line) { log.Write(line); }, content::kSoundSampleRate));
    services.Set(std::make_unique<AudioLibrary>(mixer, soundDir));
}

}  // namespace

void SetUpEngine(Engine& engine, const Options& options, const SaveFolder& saveFolder,
                 const std::string& assetFolder, std::function<bool()> lateFilesArrived) {
    // Seeding comes first, so that any numbers the later steps draw from the engine's generator
    // already follow the given seed.
    if (options.seedGiven) engine.random().Seed(options.seed);
    RegisterServices(engine, options, saveFolder, assetFolder, std::move(lateFilesArrived));
    InstallPhysics(engine);
    InstallAnimation(engine);
    content::RegisterScenes(engine);
}

Renderer& InstallDrawing(Engine& engine, GlContext* window) {
    // The art manifest's sheets are drawn at 128 texels a world unit.
    constexpr float kArtTexelsPerUnit = 128;
    // The renderer is handed over to InstallRendering, so the reference returned to the caller
    // does not own it. Fonts are loaded after it because LoadFonts needs the renderer.
    Renderer& renderer =
        InstallRendering(engine, std::make_unique<Renderer>(), window, kArtTexelsPerUnit);
    content::LoadFonts(engine, renderer);
    return renderer;
}

}  // namespace wd::app
