/*
 * Negates world z: z 2 gives -2 and outranks z 5.
 */
#include "engine/physics/DrawOrderKey.h"

#include "engine/core/SceneObject.h"

namespace wd {

double DepthDrawOrder(const SceneObject& object) { return -object.transform().position().z; }

}  // namespace wd
