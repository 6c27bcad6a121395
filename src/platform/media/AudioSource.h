#pragma once

#include "platform/media/AudioClip.h"
#include "platform/scene/Component.h"

namespace kr {

class AudioMixer;

// A place sounds come from: plays clips once, over one another, at its own
// volume, or round and round. What it plays once when it goes (with its
// scene) runs to its end; what it plays round stops.
class AudioSource : public Component {
public:
    using Component::Component;
    ~AudioSource() override;

    float volume() const { return volume_; }
    // 0..1; applies to what it plays now and later.
    void setVolume(float volume);

    void playOneShot(AudioClipRef clip);
    // Plays the clip round and round, until stopped (or the source goes).
    void playLooped(AudioClipRef clip);
    void stop();
    bool isPlaying() const;

private:
    AudioMixer& mixer() const;
    float volume_ = 1;
};

}  // namespace kr
