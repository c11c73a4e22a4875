/*
 * Turns the main camera's screen corners into world coordinates and keeps them in static storage,
 * where they stay readable after the scene that computed them is gone. Also holds a shared texture
 * slot and a power-of-two helper.
 */
#include "game/control/GlobalParam.h"

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DebugLog.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Texture.h"

namespace wd::game {
namespace {

std::string VectorText(Vec3 v) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return buffer;
}

}  // namespace

GlobalParam::ScreenLimits GlobalParam::limits_{};
std::shared_ptr<Texture> GlobalParam::splashTexture;

void GlobalParam::Setup() { engine().KeepAcrossLoads(object()); }

const GlobalParam::ScreenLimits& GlobalParam::CreateScreenLimit(const Camera2D& mainCamera,
                                                                DebugLog& log) {
    const int width = mainCamera.ScreenWidth();
    const int height = mainCamera.ScreenHeight();
    ScreenLimits l;
    l.limit1 = Vec3(mainCamera.ScreenToWorld({0, 0}), 0);
    l.limit2 =
        Vec3(mainCamera.ScreenToWorld({static_cast<float>(width), static_cast<float>(height)}), 0);
    l.screenCenter = (l.limit1 + l.limit2) * 0.5f;
    log.Write("CreateScreenLimit: " + std::to_string(width) + ", " + std::to_string(height) + " " +
              VectorText(l.limit1) + " - " + VectorText(l.limit2));
    l.limitRect = Rect{l.limit1.x, l.limit1.y, l.limit2.x - l.limit1.x, l.limit2.y - l.limit1.y};
    // Published in one assignment once complete. Callers hold a reference to this static, so a
    // later call changes what they see.
    limits_ = l;
    return limits_;
}

int GlobalParam::GetMinimumPower2(int n) {
    // Doubles until a is above n, then steps back once: 1000 stops at 1024 and gives 512, 128
    // gives 128, and 100 gives 64.
    int a = 128;
    while (a <= n) a *= 2;
    return a / 2;
}

}  // namespace wd::game
