/*
 * Fetches both components before switching either, so a missing one cannot leave the highlight
 * half switched.
 */
#include "setup/Highlight.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Require.h"
#include "platform/ui/Image.h"

namespace kr {

void switchHighlight(GameObject& highlight, bool on) {
    Animator& animator = requireComponent<Animator>(highlight);
    Image& image = requireComponent<Image>(highlight);
    animator.setEnabled(on);
    image.setEnabled(on);
}

}  // namespace kr
