#pragma once
// The play field's background object. It can build four walls just outside the edges of
// the visible field, so that thrown creatures bounce off the screen's edges.
#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace wd::game {

class BackGround : public Component {
public:
    /// Set in the scene: the wall template, with a BoxCollider2D whose size is the wall's
    /// unscaled size, centred on its origin.
    TemplateRef wallObj;

    /// Builds the walls bottom, top, left, right as children of this object, each reaching
    /// 0.1 world units into the view of the main camera (assumed centred on the origin), in
    /// place of the walls built before. The scene's set-up and ScreenFit decide when it runs.
    void MakeWall();
};

}  // namespace wd::game
