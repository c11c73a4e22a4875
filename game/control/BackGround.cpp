/*
 * Frames the camera's view with four strips stretched from one template, so their size follows the
 * screen as it is at the time of the call. Strips from an earlier call go first, so repeated calls
 * do not pile up.
 */
#include "game/control/BackGround.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenOf.h"

namespace wd::game {

void BackGround::MakeWall() {
    while (transform().childCount() > 0) scene().DestroyNow(transform().GetChild(0).object());
    const Camera* camera = Camera::Main(engine());
    const Screen screen = ScreenOf(engine());
    const Vec3 bl = camera->ScreenToWorldPoint({0, 0, 0});
    const Vec3 tr = camera->ScreenToWorldPoint(
        {static_cast<float>(screen.width), static_cast<float>(screen.height), 0});
    const float worldW = tr.x - bl.x, worldH = tr.y - bl.y;
    const float h = worldH / 10, w = worldW / 10;
    // Here x and y are a wall's centre, not its corner. With a view from -5 to 5 in height, h is 1
    // and the bottom wall's centre is -5.4.
    const Rect walls[4] = {
        {0, bl.y - h * 0.5f + 0.1f, worldW, h},
        {0, tr.y + h * 0.5f - 0.1f, worldW, h},
        {bl.x - w * 0.5f + 0.1f, 0, w, worldH},
        {tr.x + w * 0.5f - 0.1f, 0, w, worldH},
    };
    for (const Rect& wall : walls) {
        SceneObject& copy = scene().Instantiate(*wallObj, {wall.x, wall.y, 0}, 0);
        const Vec2 size = copy.GetComponent<BoxCollider2D>()->size();
        copy.transform().SetLocalScale({wall.width / size.x, wall.height / size.y, 1});
        copy.transform().SetParent(&transform(), true);
    }
}

}  // namespace wd::game
