/*
 * Steps the animators of one scene each frame from a shared list that tolerates changes while it
 * is walked: additions go to the end, removals blank their slot.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"

namespace kr {

void AnimationSystem::add(Animator& animator) {
    animators_.push_back(&animator);
}

void AnimationSystem::remove(Animator& animator) {
    // A gap, not an erase: a pass may be walking the list.
    std::replace(animators_.begin(), animators_.end(), &animator, static_cast<Animator*>(nullptr));
    hasGaps_ = true;
}

void AnimationSystem::step(Scene& scene, float gameSeconds) {
    if (hasGaps_) {
        std::erase(animators_, nullptr);
        hasGaps_ = false;
    }
    const std::size_t count = animators_.size();
    // An index stays valid when a step adds an animator and the vector reallocates; an iterator
    // would not.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i];
        if (!a || &a->gameObject().scene() != &scene || !a->started() || !a->deliveredEnabled())
            continue;
        scene.call(*a, "animation", [&] { a->step(gameSeconds); });
    }
}

}  // namespace kr
