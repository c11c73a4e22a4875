#include "game/control/LogoAnim.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AssetArrival.h"
#include "engine/platform/DebugLog.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenOf.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "game/control/LogoFadeout.h"

namespace wd::game {
namespace {

/// Seconds after the start of the game before the play scene starts loading.
constexpr double kLoadStartSeconds = 1.5;
/// Seconds the logo plays at speed 1.
constexpr float kLogoSeconds = 4.0f;
/// The logo is no taller than this share of the view.
constexpr float kTallestShare = 0.6f;

std::string TwoDecimals(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

}  // namespace

void LogoAnim::Setup() {
    debugText->SetText("");
    if (!showLoadingText) debugText->object().SetActive(false);
    authoredScale_ = skeletonAnimation->transform().localScale();
    authoredBounds_ = skeletonAnimation->localBounds();
    FitLogo();
}

void LogoAnim::FitLogo() {
    const float o = Camera::Main(engine())->orthographicSize();
    const Screen screen = ScreenOf(engine());
    fittedWidth_ = screen.width;
    fittedHeight_ = screen.height;
    const Rect& bounds = authoredBounds_;
    const float widthFit =
        ((o + o) * static_cast<float>(screen.width) / static_cast<float>(screen.height)) /
        bounds.width * 0.8f;
    const float heightFit = (o + o) / bounds.height * kTallestShare;
    const float f = std::min(widthFit, heightFit);
    skeletonAnimation->transform().SetLocalScale(
        {authoredScale_.x * f, authoredScale_.y * f, authoredScale_.z});
}

void LogoAnim::Tick() {
    if (const Screen screen = ScreenOf(engine());
        screen.width != fittedWidth_ || screen.height != fittedHeight_)
        FitLogo();
    // A browser page may still be fetching the play scene's files: the logo plays on until
    // they are in.
    if (engine().time().realtimeSinceStartup() > kLoadStartSeconds && asyncDic.empty() &&
        AssetsArrived(engine())) {
        LoadScene();
        LogProgress();
    }
    debugText->SetText(LoadingText(timer, asyncDic));
    timer += engine().time().deltaTime();
    // The hand-over waits for the load as well: a logo faster than 8/3 ends before the load
    // has started, and handing over then would leave nothing to take over.
    if (timer > LogoSeconds(skeletonAnimation->timeScale()) && !asyncDic.empty()) {
        LogProgress();
        logoFadeout->CreateTexture();
        for (const auto& [name, load] : asyncDic) load->allowSceneActivation = true;
        SetEnabled(false);
    }
}

float LogoAnim::LogoSeconds(float speed) {
    // A stopped (or reversed) logo never reaches its end: it shows for its time at speed 1.
    return speed > 0 ? kLogoSeconds / speed : kLogoSeconds;
}

std::string LogoAnim::LoadingText(
    float timer, const OrderedMap<std::string, std::shared_ptr<AsyncSceneLoad>>& loads) {
    std::string text = "Loading: " + TwoDecimals(timer);
    for (const auto& [name, load] : loads) text += "\n" + name + ": " + TwoDecimals(load->progress);
    return text;
}

void LogoAnim::LogProgress() const {
    DebugLog* log = engine().services().Find<DebugLog>();
    if (!log) return;
    std::string line = LoadingText(timer, asyncDic);
    for (char& c : line)
        if (c == '\n') c = ' ';
    log->Write(line);
}

void LogoAnim::LoadScene() {
    for (const SceneToLoad& entry : sceneNameArray) {
        std::shared_ptr<AsyncSceneLoad> load = engine().scenes().LoadAsync(entry.name);
        if (!load) continue;  // an unknown scene is an error of the boot scene's set-up
        load->allowSceneActivation = false;
        asyncDic[entry.name] = std::move(load);
    }
}

}  // namespace wd::game
