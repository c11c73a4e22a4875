#include "content/ScreenLayout.h"

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "game/control/BackGround.h"
#include "game/control/FullScreenSprite.h"
#include "game/control/ScreenFit.h"
#include "game/control/SetCanvasBounds.h"

namespace wd::content {

SceneObject& AddSafeAreaPanel(Scene& scene, SceneObject& canvas, const std::string& name, bool ignoreBottom) {
    SceneObject& panel = scene.CreateObject(name, &canvas);
    panel.AddComponent<RectTransform>().Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    panel.AddComponent<game::SetCanvasBounds>().ignoreBottom = ignoreBottom;
    return panel;
}

TemplateRef WallTemplate() {
    static const TemplateRef wall = MakeTemplate("Wall", [](SceneObject& root) {
        root.AddComponent<BoxCollider2D>().SetSize({1, 1});
    });
    return wall;
}

void FitBackground(Scene& scene, SceneObject& background) {
    auto& picture = background.AddComponent<game::FullScreenSprite>();
    auto& walls = background.AddComponent<game::BackGround>();
    walls.wallObj = WallTemplate();
    // The main camera is shown only once the scene is built: fit at the first frame.
    Ref<game::FullScreenSprite> pictureRef = &picture;
    Ref<game::BackGround> wallsRef = &walls;
    scene.routines().Start(walls, Routine().WaitFrame().Do([pictureRef, wallsRef] {
        if (pictureRef) pictureRef->SetSpriteFromTexture(nullptr);
        if (wallsRef) wallsRef->MakeWall();
    }));
    // And again whenever the screen changes size.
    auto& fit = background.AddComponent<game::ScreenFit>();
    fit.picture = &picture;
    fit.walls = &walls;
}

}  // namespace wd::content
