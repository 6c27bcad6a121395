#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/AudioMixer.h"

namespace kr {

class Log;

// The speakers: every block the engine's mixer renders is queued on an SDL
// audio device, from the frame loop itself. The mixer already mixes, so
// there is no callback thread and nothing to lock; the queue is kept a few
// frames ahead of the device so uneven frames do not crackle, and blocks
// that would let it drift further ahead are dropped. The speakers listen
// to the mixer until they close, or until the mixer goes, whichever comes
// first.
class SdlAudio {
public:
    // Opens the default output device; nullptr and a one-line reason when
    // there is none (no sound card, no sound server).
    static std::unique_ptr<SdlAudio> open(AudioMixer& mixer, std::string& error);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Sound queued and not yet played, seconds.
    double queuedSeconds() const;
    // Stops the device (dropping what is queued) or starts it again. The
    // blocks rendered while it is stopped are dropped too: nothing of that
    // time is heard late.
    void pause(bool paused);
    // Whether these are the speakers of `mixer`.
    bool plays(const AudioMixer& mixer) const { return mixer_ == &mixer; }

private:
    SdlAudio(AudioMixer& mixer, std::uint32_t device);
    void queue(const float* samples, std::size_t count);
    void queueSilence(double seconds);

    std::uint32_t device_;
    bool paused_ = false;
    const AudioMixer* mixer_;      // the one listened to, to know it again; never read through
    AudioMixer::Connection sink_;  // detached before the device closes
};

// The speakers for `mixer`, or nullptr after one line in `log` saying why
// the game runs silent.
std::unique_ptr<SdlAudio> startSdlAudio(AudioMixer& mixer, Log& log);

}  // namespace kr
