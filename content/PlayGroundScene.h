#pragma once
// The play scene "PlayGround": the hub with its services and flow animator, the folders of
// every kind, the play field's background and walls, the screens (title, collection,
// settings) and the dialog canvas.
namespace wd {
class Scene;
}

namespace wd::content {

void BuildPlayGround(Scene& scene);

}  // namespace wd::content
