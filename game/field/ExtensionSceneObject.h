#pragma once
// Helpers over a scene object and everything below it: switching the visible, animated and
// audible parts of a whole tree on or off, and emptying an object of its children.
namespace wd {
class SceneObject;
}

namespace wd::game {

class ExtensionSceneObject {
public:
    /// On `obj` and then on every descendant in child order: its holdable behaviour, its folder
    /// and its animator are enabled or disabled by `flag`.
    static void SetEnableAllSpriteRendererAndAnimator(SceneObject& obj, bool flag);
    /// Destroys every direct child of `obj` (at the end of the frame).
    static void DestroyAllChildObject(SceneObject& obj);
};

}  // namespace wd::game
