// The context the game draws into.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "tests/engine/render/RenderTestGl.h"

namespace wd {
namespace {

// Nothing the game draws tests depth or stencil: such buffers would only cost memory and fill.
TEST(GlContext, HasNoDepthOrStencilBuffer) {
    test::Gl();
    GLint depth = -1, stencil = -1;
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(stencil, 0);
}

}  // namespace
}  // namespace wd
