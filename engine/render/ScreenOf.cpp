#include "engine/render/ScreenOf.h"

#include "engine/core/Engine.h"

namespace wd {

Screen ScreenOf(const Engine& engine) {
    // Services::Find does not change anything; the engine only hands it out mutable.
    const Screen* screen = const_cast<Engine&>(engine).services().Find<Screen>();
    return screen ? *screen : Screen{};
}

}  // namespace wd
