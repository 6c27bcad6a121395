#pragma once

#include "platform/core/Ref.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// The game's sound effects on one source, and the global mute. The last
// Sound to reach its first frame is the one PLAYSOUND plays on.
class Sound : public Behaviour {
public:
    using Behaviour::Behaviour;
    ~Sound() override;

    Ref<AudioSource> audioSource;
    static inline Sound* sound = nullptr;

    void onBegin() override { sound = this; }

    // Plays the clip once on the registered Sound's source. Nothing without
    // a clip, and nothing while no Sound is registered (before the first
    // one starts, or once its scene has gone).
    static void PLAYSOUND(const AudioClipRef& audio);
    // Plays the clip once on this source, over whatever it plays; nothing
    // without a clip.
    void PlaySound(const AudioClipRef& audioClip);
    // Everything the game plays, not just this source.
    void Mute();
    void UnMute();
};

}  // namespace kr
