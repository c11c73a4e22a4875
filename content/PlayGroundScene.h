#pragma once
// The play scene "PlayGround": the hub with its services and flow animator, the folders of
// every kind, the play field's background and walls, the screens (title, collection,
// settings) and the dialog canvas.
#include "engine/core/SceneLoader.h"

namespace wd::content {

/// The steps of one build of the play scene, each about a fifth of the work: loaded behind
/// the logo, it is built over as many frames.
SceneLoader::Steps PlayGroundSteps();

}  // namespace wd::content
