#pragma once

// What a mixer plays, sample by sample, and how loud a given clip is in it
// at a given moment: a clip found where the game should have started it.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/media/AudioClip.h"
#include "platform/media/AudioMixer.h"

namespace kr::test {

// How loud `clip` is in `mix` when it starts at sample `at`: the mix's share
// along the clip's own shape, so 1 where the clip plays at full volume, 0.5
// at half, and near 0 where it does not play (other sounds are no match
// for its shape). Only the part of the clip inside the mix counts.
inline float levelAt(const std::vector<float>& mix, const AudioClip& clip, std::size_t at) {
    const std::size_t n = at < mix.size() ? std::min(clip.samples.size(), mix.size() - at) : 0;
    double along = 0, own = 0;
    for (std::size_t i = 0; i < n; ++i) {
        along += static_cast<double>(mix[at + i]) * clip.samples[i];
        own += static_cast<double>(clip.samples[i]) * clip.samples[i];
    }
    return own > 0 ? static_cast<float>(along / own) : 0.0f;
}

// The loudest level of `clip` starting anywhere in [from, to].
inline float loudestBetween(const std::vector<float>& mix, const AudioClip& clip, std::size_t from,
                            std::size_t to) {
    float loudest = 0;
    for (std::size_t at = from; at <= to; ++at) loudest = std::max(loudest, levelAt(mix, clip, at));
    return loudest;
}

// Keeps every block the mixer renders while it lives.
class Listening {
public:
    explicit Listening(AudioMixer& mixer)
        : sink_(mixer.addSink([this](const float* block, std::size_t count) {
              heard.insert(heard.end(), block, block + count);
          })) {}
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

    // The sample a sound started now begins at: the next block's first.
    std::size_t now() const { return heard.size(); }

    std::vector<float> heard;

private:
    AudioMixer::Connection sink_;
};

}  // namespace kr::test
