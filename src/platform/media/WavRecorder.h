#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/OutputFile.h"

namespace kr {

// Writes mono sound to a WAV file (16-bit PCM) block by block as it comes.
// The header's sizes are filled in by finish(), so the file is whole only
// once finished; the destructor finishes a recorder that was not. A pipe or
// a device cannot be written over, so it gets a stream: a header that says
// the sound runs as long as a WAV file can, then the samples.
class WavRecorder {
public:
    // Creates (or empties) `file`, or opens a pipe or device without waiting
    // for a reader; nullptr and a one-line reason if it cannot.
    static std::unique_ptr<WavRecorder> open(const std::filesystem::path& file, int sampleRate,
                                             std::string& error);
    ~WavRecorder();
    WavRecorder(const WavRecorder&) = delete;
    WavRecorder& operator=(const WavRecorder&) = delete;

    // Appends samples in -1..1; louder ones are clipped to the 16-bit range.
    void write(const float* samples, std::size_t count);
    // Fills in the header and closes the file; false with a reason if any
    // write failed (a full disk, a removed drive). Later calls do nothing.
    bool finish(std::string& error);

    int sampleRate() const { return sampleRate_; }
    std::uint64_t samplesWritten() const { return samples_; }

private:
    WavRecorder(OutputFile out, int sampleRate);

    OutputFile out_;
    int sampleRate_;
    std::uint64_t samples_ = 0;
    bool finished_ = false;
};

}  // namespace kr
