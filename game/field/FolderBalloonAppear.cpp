/*
 * Moves the first child of nextBalloon into the spawner's own folder and switches it on, asking
 * the spawner to build one first if none waits.
 */
#include "game/field/FolderBalloonAppear.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/field/FolderBalloon.h"

namespace wd::game {

void FolderBalloonAppear::StateEnter(Animator& animator, const AnimatorStateInfo&) {
    FolderBalloon* folder = animator.object().GetComponent<FolderBalloon>();
    if (!folder || !folder->nextBalloon) return;
    Transform& waiting = folder->nextBalloon->transform();
    if (waiting.childCount() == 0) folder->MakeNextTemplate();
    // With nothing the catalogue can fill, no balloon comes this time.
    if (waiting.childCount() == 0) return;
    SceneObject& balloon = waiting.GetChild(0).object();
    // Activated last, so the balloon comes to life already inside the spawner's folder.
    balloon.transform().SetParent(&folder->transform(), true);
    balloon.SetActive(true);
}

}  // namespace wd::game
