/*
 * Joins a mixer to a WAV recorder through a sink that passes on each rendered block.
 */
#include "platform/media/AudioRecording.h"

#include "platform/media/AudioMixer.h"

namespace kr {

// The sink keeps `this`, so the object must stay at one address. recorder_ is declared before
// sink_ and so outlives it.
AudioRecording::AudioRecording(AudioMixer& mixer, std::unique_ptr<WavRecorder> recorder)
    : recorder_(std::move(recorder)),
      sink_(mixer.addSink(
          [this](const float* samples, std::size_t count) { recorder_->write(samples, count); })) {}

AudioRecording::~AudioRecording() {
    std::string ignored;
    finish(ignored);
}

bool AudioRecording::finish(std::string& error) {
    // Detached first, so no block reaches a recorder already finished.
    sink_.disconnect();
    return recorder_->finish(error);
}

std::unique_ptr<AudioRecording> recordAudio(AudioMixer& mixer, const std::filesystem::path& file,
                                            std::string& error) {
    auto recorder = WavRecorder::open(file, AudioMixer::kSampleRate, error);
    if (!recorder) return nullptr;
    return std::unique_ptr<AudioRecording>(new AudioRecording(mixer, std::move(recorder)));
}

}  // namespace kr
