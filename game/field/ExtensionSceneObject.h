#pragma once
// Helpers over a scene object and everything below it: switching the visible, animated and
// audible parts of a whole tree on or off, moving it to a drawing layer, finding its first
// sprite, and emptying an object of its children.
#include <string>

namespace wd {
class SceneObject;
class SpriteRenderer;
}  // namespace wd

namespace wd::game {

class ExtensionSceneObject {
public:
    /// The sprite renderer of `obj` and of every descendant, in child order, moves to the
    /// sorting layer `name`.
    static void ChangeAllLayerName(SceneObject& obj, const std::string& name);
    /// The sprite renderer of `obj`, else the first found depth first in child order.
    static SpriteRenderer* GetFirstSpriteRenderer(SceneObject& obj);
    /// On `obj` and then on every descendant in child order: its holdable behaviour, its
    /// folder, its sprite renderer, its animator and its audio source are enabled or disabled
    /// by `flag`; an object that carries a particle system is destroyed when `flag` is false.
    static void SetEnableAllSpriteRendererAndAnimator(SceneObject& obj, bool flag);
    /// The audio source of `obj` and of every descendant is enabled or disabled by `flag`.
    static void SetEnableAllAudio(SceneObject& obj, bool flag);
    /// Destroys every direct child of `obj` at once: they leave it before this returns.
    static void DestroyAllChildObject(SceneObject& obj);
};

}  // namespace wd::game
