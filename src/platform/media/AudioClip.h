#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kr {

// A sound, kept whole in memory: mono samples in -1..1 at `sampleRate`.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;      // samples per second
    std::vector<float> samples;  // mono, -1..1

    double length() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace kr
