#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"

namespace kr {

// A base controller whose clips can be swapped by slot at run time. A slot
// is the name of one of the base's clips ("Hand", "Kick", "Fall"); its
// replacement plays wherever the base plays that clip. An animator reads the
// table when it enters a state, so a swap shows from the next entry on and
// the clip already playing plays out. Shared by the animators that run it.
class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> base);

    const std::shared_ptr<const AnimatorController>& base() const { return base_; }

    // Puts `clip` into `slot`; false (nothing kept) when the base has no clip of that name.
    bool set(std::string_view slot, AnimationClip clip);
    // Back to the base's own clip.
    void clear(std::string_view slot);
    // The replacement in `slot`, or null.
    const AnimationClip* replacement(std::string_view slot) const;
    // What plays for the base clip `clip`: its replacement, or itself.
    const AnimationClip& resolve(const AnimationClip& clip) const;

private:
    std::shared_ptr<const AnimatorController> base_;
    std::map<std::string, AnimationClip, std::less<>> replacements_;
};

}  // namespace kr
