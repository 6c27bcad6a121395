#pragma once

#include "platform/core/Ref.h"
#include "platform/media/AudioClip.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class AudioSource;

// The crowd heard under the whole match: its murmur plays round and round
// while the match shows, swells as a raid goes on and falls back between
// raids, gliding from one level to the other.
class CrowdBed : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<AudioSource> source;
    AudioClipRef murmur;
    float between = 0.12f;      // volume between raids, 0..1
    float raiding = 0.3f;       // volume while a raid goes on
    float glideSeconds = 0.6f;  // game time to go most of the way (1 - 1/e)

    void onEnabled() override;
    void onUpdate() override;
    void onDisabled() override;

    void Swell() { target_ = raiding; }
    void Settle() { target_ = between; }

    float level() const { return level_; }

private:
    float level_ = 0;
    float target_ = 0;
};

}  // namespace kr
