#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace kr {

// Writes mono sound to a WAV file (16-bit PCM) block by block as it comes.
// The header's sizes are filled in by finish(), so the file is whole only
// once finished; the destructor finishes a recorder that was not.
class WavRecorder {
public:
    // Creates (or empties) `file`; nullptr and a one-line reason if it cannot.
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
    WavRecorder(std::filesystem::path file, int sampleRate);
    void writeHeader(std::uint32_t dataBytes);

    std::filesystem::path file_;
    std::ofstream out_;
    int sampleRate_;
    std::uint64_t samples_ = 0;
    bool finished_ = false;
};

}  // namespace kr
