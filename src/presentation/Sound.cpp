/*
 * Plays clips on the registered instance's source and mutes through the listener volume.
 */
#include "presentation/Sound.h"

#include "platform/media/AudioMixer.h"
#include "platform/scene/Services.h"

namespace kr {

Sound::~Sound() {
    // A newer Sound may hold the pointer by now, and its registration must survive this one's end.
    if (sound == this) sound = nullptr;
}

void Sound::PLAYSOUND(const AudioClipRef& audio) {
    if (!audio || !sound) return;
    sound->PlaySound(audio);
}

void Sound::PlaySound(const AudioClipRef& audioClip) {
    if (!audioClip) return;
    audioSource->playOneShot(audioClip);
}

void Sound::Mute() {
    services().audio().setListenerVolume(0);
}

void Sound::UnMute() {
    services().audio().setListenerVolume(1);
}

}  // namespace kr
