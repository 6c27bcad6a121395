/*
 * Keeps the list of playing voices and moves them on with elapsed time. advance() turns seconds
 * into whole samples; then render() mixes them for the sinks, or skip() moves the voices as far
 * without mixing, and both end by dropping finished voices. Connections hold the sink list weakly,
 * so they can tell when the mixer has gone.
 */
#include "platform/media/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kr {

void AudioMixer::play(const void* source, AudioClipRef clip, float volume, bool loop) {
    // The rest counts on this: clips are used without a null test, and a loop of length 0 would
    // break the fmod in moveOn.
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return;
    voices_.push_back({source, std::move(clip), std::clamp(volume, 0.0f, 1.0f), 0, loop});
}

void AudioMixer::stop(const void* source) {
    std::erase_if(voices_, [source](const Voice& v) { return v.source == source; });
}

void AudioMixer::release(const void* source) {
    std::erase_if(voices_, [source](const Voice& v) { return v.source == source && v.loop; });
    for (Voice& v : voices_)
        if (v.source == source) v.source = nullptr;  // no later source can reach it
}

void AudioMixer::setVolume(const void* source, float volume) {
    for (Voice& v : voices_)
        if (v.source == source) v.volume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioMixer::isPlaying(const void* source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [source](const Voice& v) { return v.source == source; });
}

std::size_t AudioMixer::endingVoiceCount() const {
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; }));
}

void AudioMixer::setListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

AudioMixer::Connection AudioMixer::addSink(Sink sink) {
    sinks_->emplace_back(nextSinkId_, std::move(sink));
    // Ids start at 1, so the 0 of an empty connection matches no sink.
    return Connection(sinks_, nextSinkId_++);
}

AudioMixer::Connection& AudioMixer::Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // Without this the sink held so far would stay attached with no connection left to remove
        // it.
        disconnect();
        sinks_ = std::move(other.sinks_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void AudioMixer::Connection::disconnect() {
    if (const auto sinks = sinks_.lock())
        std::erase_if(*sinks, [this](const auto& entry) { return entry.first == id_; });
    sinks_.reset();
}

void AudioMixer::advance(double seconds) {
    if (seconds <= 0) return;
    // At 60 frames a second each frame owes 367.5 samples: 367 go out, the half is carried, and
    // the next frame gives 368.
    owed_ += seconds * kSampleRate;
    const auto count = static_cast<std::size_t>(owed_);
    owed_ -= static_cast<double>(count);
    if (count == 0) return;
    if (sinks_->empty()) {
        skip(count);
        return;
    }
    block_.resize(count);
    render(block_.data(), count);
    // A copy: a sink may remove itself (or add another) while it is called.
    const Sinks sinks = *sinks_;
    for (const auto& [id, sink] : sinks) sink(block_.data(), count);
}

void AudioMixer::render(float* out, std::size_t count) {
    std::fill(out, out + count, 0.0f);
    for (Voice& v : voices_) {
        const auto& samples = v.clip->samples;
        // Clip samples per output sample: 2 for a clip at 44100, 0.5 for one at 11025, whose
        // samples are then each used twice.
        const double step = static_cast<double>(v.clip->sampleRate) / kSampleRate;
        const float gain = v.volume * listenerVolume_;
        for (std::size_t i = 0; i < count; ++i) {
            const auto at = static_cast<std::size_t>(v.position);
            if (at >= samples.size()) break;
            out[i] += samples[at] * gain;
            moveOn(v, step);
        }
    }
    // Clamped only once all voices are summed, so that opposite peaks can still cancel: 0.8 + 0.7
    // - 0.6 gives 0.9.
    for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    dropEnded();
}

void AudioMixer::skip(std::size_t count) {
    for (Voice& v : voices_)
        moveOn(v, static_cast<double>(count) * v.clip->sampleRate / kSampleRate);
    dropEnded();
}

void AudioMixer::moveOn(Voice& v, double samples) {
    v.position += samples;
    const auto length = static_cast<double>(v.clip->samples.size());
    // The overshoot is kept, even over several rounds: position 250 in a clip of 100 becomes 50.
    if (v.loop && v.position >= length) v.position = std::fmod(v.position, length);
}

void AudioMixer::dropEnded() {
    std::erase_if(voices_, [](const Voice& v) {
        // Loops need no exception here, since moveOn has already wrapped them below their length.
        return v.position >= static_cast<double>(v.clip->samples.size());
    });
}

}  // namespace kr
