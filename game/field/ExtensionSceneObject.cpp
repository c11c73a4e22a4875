#include "game/field/ExtensionSceneObject.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/field/FolderControl.h"

namespace wd::game {

void ExtensionSceneObject::SetEnableAllSpriteRendererAndAnimator(SceneObject& obj, bool flag) {
    for (const auto& component : obj.components())
        if (dynamic_cast<FolderControl::Resident*>(component.get())) {
            component->SetEnabled(flag);
            break;
        }
    if (auto* folder = obj.GetComponent<FolderControl>()) folder->SetEnabled(flag);
    if (auto* animator = obj.GetComponent<Animator>()) animator->SetEnabled(flag);
    // Copy: a child's switch may change the tree it is part of.
    const std::vector<Transform*> children = obj.transform().children();
    for (Transform* child : children) SetEnableAllSpriteRendererAndAnimator(child->object(), flag);
}

void ExtensionSceneObject::DestroyAllChildObject(SceneObject& obj) {
    for (Transform* child : obj.transform().children()) obj.scene().Destroy(child->object());
}

}  // namespace wd::game
