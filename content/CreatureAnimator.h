#pragma once
// The animator graphs of the characters. A walking creature shows its walk in the direction
// of its int "MoveDir" (stands, facing the same way, at -1), sits in its balloon while
// "InBalloon" holds, leaps on "Jump" (the leap ends with the event that clears nowJumping),
// dangles while "Hold" holds, and fades away on "Remove". A prop (accessory or item) has the
// same riding, leap, held pose and removal with its one picture.
#include <string>

#include "engine/anim/AnimatorController.h"

namespace wd::content {

class GameAssets;

/// Seconds of the characters' removal clip (their endAnimation).
inline constexpr float kCharacterRemoveSeconds = 0.5f;

/// The graph of the creature whose sprites start with `prefix` ("neko", "dog" ...).
/// `removal` is the clip its template names as endAnimation.
AnimatorControllerRef MakeCreatureController(const GameAssets& assets, const std::string& prefix,
                                             AnimationClipRef removal);
/// The graph of a prop: riding, leap, held pose and removal, no walk.
AnimatorControllerRef MakePropController(const std::string& name, AnimationClipRef removal);
/// The clip every character's "Remove" plays: body and shadow fade and shrink.
AnimationClipRef MakeCharacterRemoval();
/// A looping clip that only keeps the body on the riders' layer, in front of the balloon
/// (`riding`), or back on the field's: for graphs whose poses draw nothing else.
AnimationClipRef MakeRideLayerClip(const std::string& name, bool riding);

}  // namespace wd::content
