#pragma once
// Visits the shown graphics of a canvas in drawing order (tree order, depth first), with
// the clip of the masks above each; nested canvases are left to draw themselves.
#include <functional>

#include "engine/ui/UiClip.h"

namespace wd {

class Canvas;
class Graphic;

void ForEachGraphic(const Canvas& canvas,
                    const std::function<void(Graphic&, const UiClip&)>& visit);

}  // namespace wd
