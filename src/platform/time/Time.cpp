/*
 * Advances the clock; frameTime_ is set first because deltaTime() reads it.
 */
#include "platform/time/Time.h"

namespace kr {

void Time::beginFrame(float frameSeconds) {
    frameTime_ = frameSeconds < 0 ? 0 : frameSeconds;
    gameTime_ += static_cast<double>(deltaTime());
    ++frameCount_;
}

}  // namespace kr
