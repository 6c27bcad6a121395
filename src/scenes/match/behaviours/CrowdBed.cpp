/*
 * Moves the looped murmur's volume towards a target level by an exponential glide, which takes the
 * same time at any frame rate.
 */
#include "scenes/match/behaviours/CrowdBed.h"

#include <cmath>

#include "platform/media/AudioSource.h"
#include "platform/time/Time.h"

namespace kr {

void CrowdBed::onEnabled() {
    level_ = target_ = between;
    source->setVolume(level_);
    source->playLooped(murmur);
}

void CrowdBed::onUpdate() {
    const float dt = time().deltaTime();
    if (dt <= 0 || level_ == target_) return;
    level_ += (target_ - level_) * (1.0f - std::exp(-dt / glideSeconds));
    // The glide alone only nears its target; snapping lets later updates return early.
    if (std::abs(target_ - level_) < 0.001f) level_ = target_;
    source->setVolume(level_);
}

void CrowdBed::onDisabled() {
    source->stop();
}

}  // namespace kr
