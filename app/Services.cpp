#include "app/Services.h"

#include "app/AssetFolder.h"

#include "content/GameAssets.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/SilentMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Device.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SaveFolder.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/InstallUi.h"

namespace wd::app {

void RegisterServices(Engine& engine, const Options& options, const SaveFolder& saveFolder) {
    Services& services = engine.services();
    DebugLog& log = services.Set(std::make_unique<DebugLog>(saveFolder.File("debug.log")));
    services.Set(std::make_unique<PreferenceStore>(PreferenceStore::Open(saveFolder.Path(), log)));
    services.Set<AnalyticsSink>(
        std::make_unique<JsonlAnalyticsSink>(saveFolder.File("analytics.jsonl"), log));

    Input& input = services.Set(std::make_unique<Input>());
    input.SetTouchSupported(!options.mouse && (options.headless || device::HasTouchScreen()));
    engine.AddFrameHook(Engine::Phase::Input, [&input] { input.BeginFrame(); });
    InstallUi(engine);

    Screen& screen = services.Set(std::make_unique<Screen>());
    screen.Resize(options.screenWidth, options.screenHeight);
    if (options.safeAreaGiven)
        screen.safeArea = {static_cast<float>(options.safeX), static_cast<float>(options.safeY),
                           static_cast<float>(options.safeW), static_cast<float>(options.safeH)};

    services.Set(std::make_unique<SystemLanguage>(SystemLanguage::Detect(options.lang)));

    auto assets = content::GameAssets::Load(FindAssetFolder());
    std::string soundDir = assets->PathOf("sounds");
    services.Set(std::move(assets));

    Mixer& mixer = options.headless
                       ? services.Set<Mixer>(std::make_unique<SilentMixer>())
                       : services.Set<Mixer>(device::OpenSoundOutput([&log](const std::string& line) { log.Write(line); }));
    services.Set(std::make_unique<AudioLibrary>(mixer, soundDir));
}

}  // namespace wd::app
