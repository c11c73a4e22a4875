#pragma once
// The progress of one asynchronous scene load, shared between the loader and its caller.
#include <string>

namespace wd {

struct AsyncSceneLoad {
    std::string sceneName;
    /// Rises to 0.9 while the load prepares, stays at 0.9 while activation is held back,
    /// and is 1 once the scene has taken over.
    float progress = 0;
    /// Clear it to hold the loaded scene back; set it to let it take over.
    bool allowSceneActivation = true;
    /// True once the scene has taken over.
    bool isDone = false;
};

}  // namespace wd
