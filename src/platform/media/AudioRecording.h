#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/media/AudioMixer.h"
#include "platform/media/WavRecorder.h"

namespace kr {

// A run's sound written to a WAV file as the engine's mixer renders it.
// The mixer moves on by each frame's time, so a headless run of fixed steps
// records exactly the time it played, as fast as it plays, and the same
// seed records the same file. A recording whose mixer has gone hears no
// more and can still be finished.
class AudioRecording {
public:
    ~AudioRecording();  // finishes the file if finish() was not called
    AudioRecording(const AudioRecording&) = delete;
    AudioRecording& operator=(const AudioRecording&) = delete;

    // Stops listening and completes the file; false with a reason if the
    // file could not be written whole.
    bool finish(std::string& error);
    std::uint64_t samplesWritten() const { return recorder_->samplesWritten(); }

private:
    friend std::unique_ptr<AudioRecording> recordAudio(AudioMixer&, const std::filesystem::path&,
                                                       std::string&);
    AudioRecording(AudioMixer& mixer, std::unique_ptr<WavRecorder> recorder);

    std::unique_ptr<WavRecorder> recorder_;
    AudioMixer::Connection sink_;  // gone once finished
};

// Starts recording everything `mixer` plays into `file` (16-bit mono at
// its rate); nullptr and a one-line reason if the file cannot be made.
// Finish it (or let it go) at the end of the run.
std::unique_ptr<AudioRecording> recordAudio(AudioMixer& mixer, const std::filesystem::path& file,
                                            std::string& error);

}  // namespace kr
