/*
 * Keeps a scene's active animators sorted by creation index and steps them in that order. Add and
 * Remove may be called while Run is going, because Run walks its own copy of the list.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace wd {

namespace {
bool CreatedBefore(const Animator* a, const Animator* b) {
    return a->creationIndex() < b->creationIndex();
}
}  // namespace

AnimatorSystem::AnimatorSystem(Scene& /*scene*/) {}

void AnimatorSystem::Add(Animator& animator) {
    // The binary search gives both the insertion point and the duplicate check, so adding twice
    // changes nothing.
    auto at = std::lower_bound(animators_.begin(), animators_.end(), &animator, CreatedBefore);
    if (at != animators_.end() && *at == &animator) return;
    animators_.insert(at, &animator);
    animator.registered_ = true;
}

void AnimatorSystem::Remove(Animator& animator) {
    auto at = std::lower_bound(animators_.begin(), animators_.end(), &animator, CreatedBefore);
    if (at == animators_.end() || *at != &animator) return;
    animators_.erase(at);
    animator.registered_ = false;
}

void AnimatorSystem::Run(float deltaTime) {
    // A step may show, hide or destroy other animators: run over a snapshot of handles.
    running_.assign(animators_.begin(), animators_.end());
    for (const Ref<Animator>& animator : running_)
        if (animator && animator->registered_) animator->Step(deltaTime);
    running_.clear();
}

}  // namespace wd
