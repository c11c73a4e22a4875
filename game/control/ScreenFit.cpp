#include "game/control/ScreenFit.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DebugLog.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenOf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/control/BackGround.h"
#include "game/control/FullScreenSprite.h"
#include "game/control/GlobalParam.h"

namespace wd::game {

void ScreenFit::Tick() {
    const Screen screen = ScreenOf(engine());
    const bool first = width_ == 0;
    const bool changed = screen.width != width_ || screen.height != height_;
    width_ = screen.width;
    height_ = screen.height;
    // The first size is the one the scene was built for.
    if (first || !changed) return;
    const Camera* camera = Camera::Main(engine());
    DebugLog* log = engine().services().Find<DebugLog>();
    if (camera && log) GlobalParam::CreateScreenLimit(camera->View(), *log);
    if (picture) picture->SetSpriteFromTexture(nullptr);
    if (walls) walls->MakeWall();
    // Canvases and their rects lay themselves out as they are drawn or asked; until then (a
    // headless run draws only for a screenshot) the buttons would stay where the old screen
    // had them. Parents come first in the walk, so each rect sees its parent's new one.
    scene().Visit([](SceneObject& o) {
        if (const Canvas* canvas = o.GetComponent<Canvas>()) canvas->Fit();
        if (const RectTransform* rect = o.GetComponent<RectTransform>()) rect->rect();
        return true;
    });
}

}  // namespace wd::game
