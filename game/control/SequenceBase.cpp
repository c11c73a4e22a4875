#include "game/control/SequenceBase.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "game/control/ControlSequence.h"
#include "game/field/ExtensionSceneObject.h"
#include "game/input/MySound.h"

namespace wd::game {

ControlSequence* SequenceBase::HubOf(Animator& animator) {
    return animator.object().GetComponent<ControlSequence>();
}

ControlSequence* SequenceBase::ShowOnEntry(Animator& animator) {
    ControlSequence* hub = HubOf(animator);
    if (!hub) return nullptr;
    // Covering does not follow the skip: behind the video the field stays shown, and still.
    hub->fieldCovered = coversField;
    if (hub->skipObjectReset)
        hub->skipObjectReset = false;
    else
        ShowOrHideFolderObject(*hub, true);
    return hub;
}

void SequenceBase::StateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) {
    ShowOnEntry(animator);
}

void SequenceBase::StateExit(Animator& animator, const AnimatorStateInfo& /*state*/) {
    ControlSequence* hub = HubOf(animator);
    if (!hub || hub->skipObjectReset) return;
    ShowOrHideFolderObject(*hub, false);
}

void SequenceBase::ShowOrHideFolderObject(ControlSequence& hub, bool flag) {
    for (FolderControl::FolderType kind : activeFolderArray) {
        FolderControl* folder = hub.GetFolder(kind);
        // Folders that start hidden belong to the screens' own animations.
        if (folder && !folder->hideWithStart)
            ExtensionSceneObject::SetEnableAllSpriteRendererAndAnimator(folder->object(), flag);
    }
}

void SequenceBase::AudioResetFolderObject(Animator& animator, bool flag) {
    ControlSequence* hub = HubOf(animator);
    MySound* sound = hub ? hub->sound.Get() : nullptr;
    if (!sound || sound->enabled() == flag) return;
    for (const auto& [kind, folder] : hub->folderDic)
        if (folder && !folder->hideWithStart)
            ExtensionSceneObject::SetEnableAllAudio(folder->object(), flag);
    sound->SetEnabled(flag);
    // Only the music that starts by itself and loops follows the mute; one-shot sources
    // under the sound object keep their own state.
    for (Transform* child : sound->transform().children()) {
        AudioSource* source = child->object().GetComponent<AudioSource>();
        if (source && source->playOnStart() && source->loop() && source->enabled() != flag)
            source->SetEnabled(flag);
    }
}

}  // namespace wd::game
