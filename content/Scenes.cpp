#include "content/Scenes.h"

#include "content/PlayGroundScene.h"
#include "engine/core/Engine.h"

namespace wd::content {

void RegisterScenes(Engine& engine) {
    engine.scenes().Register(kPlaySceneName, BuildPlayGround);
}

}  // namespace wd::content
