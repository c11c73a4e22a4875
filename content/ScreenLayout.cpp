#include "content/ScreenLayout.h"

#include <algorithm>

#include "content/GameAssets.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOf.h"
#include "engine/ui/RectTransform.h"
#include "game/control/BackGround.h"
#include "game/control/FullScreenSprite.h"
#include "game/control/ScreenFit.h"
#include "game/control/SetCanvasBounds.h"

namespace wd::content {

SceneObject& AddSafeAreaPanel(Scene& scene, SceneObject& canvas, const std::string& name,
                              bool ignoreBottom) {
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

std::shared_ptr<const Sprite> BackgroundPicture(Engine& engine) {
    GameAssets& assets = AssetsOf(engine);
    const Sprite& authored = assets.SpriteNamed("background");
    // Decoded as tall as it shows when it covers the screen: the screen's height, or more where
    // the screen is wider than the picture (a tablet, a landscape window).
    const Screen screen = ScreenOf(engine);
    const PixelRect art = authored.Rect();
    const int shown =
        std::max(screen.height, (screen.width * art.height + art.width - 1) / art.width);
    auto picture = assets.PictureAtHeight("background.png", shown);
    // Set now, so that the warm-up draws with the sampling play will use.
    game::FullScreenSprite::SampleAsShown(
        *picture, screen, static_cast<float>(shown) / static_cast<float>(picture->Height()));
    const float shrink =
        static_cast<float>(picture->Height()) / static_cast<float>(authored.GetTexture().Height());
    return std::make_shared<const Sprite>(picture,
                                          PixelRect{0, 0, picture->Width(), picture->Height()},
                                          authored.Pivot(), authored.PixelsPerUnit() * shrink);
}

std::shared_ptr<const Material> OpaqueMaterial(Engine& engine) {
    Renderer* renderer = engine.services().Find<Renderer>();
    if (!renderer) return nullptr;
    Material opaque = renderer->shaders().SpriteMaterial();
    opaque.SetOpaque(true);
    return std::make_shared<const Material>(std::move(opaque));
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
