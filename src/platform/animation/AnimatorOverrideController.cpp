/*
 * Keeps replacement clips in a map keyed by the base clip's name and falls back to the base's own
 * clip where there is none.
 */
#include "platform/animation/AnimatorOverrideController.h"

namespace kr {

AnimatorOverrideController::AnimatorOverrideController(
    std::shared_ptr<const AnimatorController> base)
    : base_(std::move(base)) {}

bool AnimatorOverrideController::set(std::string_view slot, AnimationClip clip) {
    if (!base_ || !base_->hasClip(slot)) return false;
    replacements_.insert_or_assign(std::string(slot), std::move(clip));
    return true;
}

void AnimatorOverrideController::clear(std::string_view slot) {
    if (auto it = replacements_.find(slot); it != replacements_.end()) replacements_.erase(it);
}

const AnimationClip* AnimatorOverrideController::replacement(std::string_view slot) const {
    const auto it = replacements_.find(slot);
    return it == replacements_.end() ? nullptr : &it->second;
}

// Looks up once: a replacement's own name is not resolved in turn. The result refers into the
// table or to the argument itself, so it must not outlive the one it came from.
const AnimationClip& AnimatorOverrideController::resolve(const AnimationClip& clip) const {
    const AnimationClip* r = replacement(clip.name);
    return r ? *r : clip;
}

}  // namespace kr
