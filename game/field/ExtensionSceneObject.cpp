/*
 * Walks an object tree depth first, treating the object itself before its children, so a parent is
 * already switched when its descendants are reached. The walks that alter objects go over a copied
 * child list, while the sprite search, which changes nothing, reads the live one. An object
 * without the wanted component is passed over and the walk goes on below it.
 */
#include "game/field/ExtensionSceneObject.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/FolderControl.h"

namespace wd::game {

namespace {
/// A copy of the child list: a switch may change the tree it walks.
std::vector<Transform*> ChildrenOf(SceneObject& obj) { return obj.transform().children(); }
}  // namespace

void ExtensionSceneObject::ChangeAllLayerName(SceneObject& obj, const std::string& name) {
    if (auto* sprite = obj.GetComponent<SpriteRenderer>()) sprite->SetSortingLayerName(name);
    for (Transform* child : ChildrenOf(obj)) ChangeAllLayerName(child->object(), name);
}

SpriteRenderer* ExtensionSceneObject::GetFirstSpriteRenderer(SceneObject& obj) {
    if (auto* sprite = obj.GetComponent<SpriteRenderer>()) return sprite;
    for (Transform* child : obj.transform().children())
        if (SpriteRenderer* found = GetFirstSpriteRenderer(child->object())) return found;
    return nullptr;
}

void ExtensionSceneObject::SetEnableAllSpriteRendererAndAnimator(SceneObject& obj, bool flag) {
    // Switches the first component that is a Resident; the break leaves any further one as it is.
    for (const auto& component : obj.components())
        if (dynamic_cast<FolderControl::Resident*>(component.get())) {
            component->SetEnabled(flag);
            break;
        }
    if (auto* folder = obj.GetComponent<FolderControl>()) folder->SetEnabled(flag);
    if (auto* sprite = obj.GetComponent<SpriteRenderer>()) sprite->SetEnabled(flag);
    if (auto* animator = obj.GetComponent<Animator>()) animator->SetEnabled(flag);
    if (auto* source = obj.GetComponent<AudioSource>()) source->SetEnabled(flag);
    // Destroy rather than DestroyNow, because the loop below still reads this object's children.
    // Enabling later does not bring the effect back: a folder switched off and on again returns
    // without it.
    if (!flag && obj.GetComponent<ParticleSystem>()) obj.scene().Destroy(obj);
    for (Transform* child : ChildrenOf(obj))
        SetEnableAllSpriteRendererAndAnimator(child->object(), flag);
}

void ExtensionSceneObject::SetEnableAllAudio(SceneObject& obj, bool flag) {
    if (auto* source = obj.GetComponent<AudioSource>()) source->SetEnabled(flag);
    for (Transform* child : ChildrenOf(obj)) SetEnableAllAudio(child->object(), flag);
}

void ExtensionSceneObject::DestroyAllChildObject(SceneObject& obj) {
    // At once, so that a folder emptied and refilled in one step (the reset) holds and
    // reports only its new objects.
    for (Transform* child : ChildrenOf(obj)) obj.scene().DestroyNow(child->object());
}

}  // namespace wd::game
