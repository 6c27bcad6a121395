/*
 * Breathes an image's opacity along a cosine while its animator is enabled.
 */
#include "scenes/menu/Glow.h"

#include <cmath>
#include <numbers>

#include "platform/animation/Animator.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace kr {

void Glow::onUpdate() {
    if (!animator->enabled()) return;
    // Keeping just the fraction of a breath holds phase_ below 1; 0.5 is strongest.
    phase_ = std::fmod(phase_ + time().deltaTime() / period, 1.0f);
    const float wave = 0.5f - 0.5f * std::cos(phase_ * 2 * std::numbers::pi_v<float>);
    Color c = image->color();
    c.a = faintest + (strongest - faintest) * wave;
    image->setColor(c);
}

}  // namespace kr
