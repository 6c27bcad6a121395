#pragma once

#include <deque>

#include "platform/core/Ref.h"
#include "platform/media/AudioClip.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Sound;

// The match's calls heard one at a time: a whistle, a touch, a hold or the
// buzzer plays as its moment comes, unless another is still sounding; then
// it follows as that one ends, so that two never start together and none
// is lost under another.
class EffectsInTurn : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Sound> effects;
    float longestWait = 1.0f;  // seconds of game time one call holds the next back, at most

    void Play(const AudioClipRef& clip);
    void onUpdate() override;

private:
    void start(const AudioClipRef& clip);

    std::deque<AudioClipRef> waiting_;
    double free_ = 0;  // game time from which the next call may start
};

}  // namespace kr
