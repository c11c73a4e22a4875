// The start-up benchmark's yardstick: what any GL game must do before its first frame shows,
// and nothing else. It makes the game's GL ES 2 context in a 540 x 960 window (on SDL's
// offscreen driver, Mesa's llvmpipe, as the benchmark runs the game), clears and presents one
// frame, says so on its standard output, and quits.
#include <GLES2/gl2.h>

#include <cstdio>

#include "engine/render/GlContext.h"

int main() {
    const auto context = wd::GlContext::Windowed("bare window", 540, 960);
    glClearColor(0.98f, 0.89f, 0.8f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    context->Present();
    std::puts("first frame presented");
    std::fflush(stdout);
    return 0;
}
