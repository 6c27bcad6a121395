/*
 * Plays clips in the order asked for, holding each back until the one before has had its time.
 */
#include "scenes/match/behaviours/EffectsInTurn.h"

#include <algorithm>

#include "platform/time/Time.h"
#include "presentation/Sound.h"

namespace kr {

void EffectsInTurn::Play(const AudioClipRef& clip) {
    if (!clip) return;
    // A clip also queues behind those already waiting, or it would overtake them.
    if (waiting_.empty() && time().gameTime() >= free_)
        start(clip);
    else
        waiting_.push_back(clip);
}

void EffectsInTurn::onUpdate() {
    while (!waiting_.empty() && time().gameTime() >= free_) {
        const AudioClipRef next = waiting_.front();
        waiting_.pop_front();
        start(next);
    }
}

void EffectsInTurn::start(const AudioClipRef& clip) {
    effects->PlaySound(clip);
    // With longestWait at 1, a 3 second clip frees the next after 1 second, a 0.4 second clip
    // after 0.4.
    free_ = time().gameTime() + std::min(clip->length(), static_cast<double>(longestWait));
}

}  // namespace kr
