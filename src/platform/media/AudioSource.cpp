/*
 * Hands every sound request to the mixer found through the game object's services, keeping only
 * the volume here.
 */
#include "platform/media/AudioSource.h"

#include <algorithm>

#include "platform/media/AudioMixer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"

namespace kr {

AudioMixer& AudioSource::mixer() const {
    return gameObject().services().audio();
}

AudioSource::~AudioSource() {
    // Reaches through gameObject(), so the object and its services must still be alive here.
    mixer().release(this);
}

void AudioSource::setVolume(float volume) {
    // 1.5 is stored as 1, and later plays start at that stored value.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    mixer().setVolume(this, volume_);
}

void AudioSource::playOneShot(AudioClipRef clip) {
    mixer().play(this, std::move(clip), volume_);
}

void AudioSource::playLooped(AudioClipRef clip) {
    mixer().play(this, std::move(clip), volume_, true);
}

void AudioSource::stop() {
    mixer().stop(this);
}

bool AudioSource::isPlaying() const {
    return mixer().isPlaying(this);
}

}  // namespace kr
