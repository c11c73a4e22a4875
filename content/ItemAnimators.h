#pragma once
// The animator graphs of the items. Every item rides in front of its balloon and waits until
// it is let go or leaves its balloon ("Jump"), then plays its effect and goes: the paint can
// paints every cat, the star candy flies to the centre in a burst of stars, the key gives a
// key, the letter flies to the collection corner, the bubble simply vanishes.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace wd::content {

/// The controller of the item template at `index` in the Item folder's template list
/// (PaintCan, StarCandy, Key, Letter, Bubble); null for an index without an item.
AnimatorControllerRef ItemAnimatorController(int index);

/// The clip an item plays when it is removed from the play field (trigger "Remove"); the item
/// templates name it as their end animation.
AnimationClipRef ItemEndAnimation();

}  // namespace wd::content
