#include "platform/media/WavRecorder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/core/Quote.h"

namespace kr {

namespace {

// Must equal what writeHeader puts out, since the sizes are worked out from it.
constexpr std::uint32_t kHeaderBytes = 44;
constexpr std::uint16_t kBytesPerSample = 2;
// A RIFF file counts its size in 32 bits; samples past that are dropped.
constexpr std::uint64_t kMostDataBytes = std::numeric_limits<std::uint32_t>::max() - kHeaderBytes;

// WAV numbers are little-endian whatever the machine.
void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}
void put32(std::vector<char>& out, std::uint32_t v) {
    // Lowest byte first: 22050 is 0x5622 and goes out as 22 56 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((v >> shift) & 0xff));
}
// The array of 5 is four characters and the literal's terminator, which is not written.
void putTag(std::vector<char>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

// The canonical 44-byte header: RIFF, a "fmt " chunk for PCM, a "data" chunk.
std::vector<char> header(int sampleRate, std::uint32_t dataBytes) {
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::vector<char> h;
    h.reserve(kHeaderBytes);
    putTag(h, "RIFF");
    put32(h, kHeaderBytes - 8 + dataBytes);
    putTag(h, "WAVE");
    putTag(h, "fmt ");
    put32(h, 16);                      // size of the format chunk
    put16(h, 1);                       // PCM
    put16(h, 1);                       // mono
    put32(h, rate);                    // samples per second
    put32(h, rate * kBytesPerSample);  // bytes per second
    put16(h, kBytesPerSample);         // bytes per frame
    put16(h, 16);                      // bits per sample
    putTag(h, "data");
    put32(h, dataBytes);
    return h;
}

std::string_view bytesOf(const std::vector<char>& bytes) {
    return {bytes.data(), bytes.size()};
}

std::int16_t toPcm(float sample) {
    // NaN is handled apart because clamp would let it through and lround has no defined result for
    // it. 0.5 becomes 16384, and -1 becomes -32767, so -32768 does not occur.
    const float clipped = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
}

}  // namespace

std::unique_ptr<WavRecorder> WavRecorder::open(const std::filesystem::path& file, int sampleRate,
                                               std::string& error) {
    if (sampleRate <= 0) {
        error = "cannot record " + quote(file.string()) + ": no sample rate";
        return nullptr;
    }
    std::optional<OutputFile> out = OutputFile::open(file, error);
    if (!out) return nullptr;
    // A stream's length is never filled in: it says the longest a file can.
    const auto length = static_cast<std::uint32_t>(out->seekable() ? 0 : kMostDataBytes);
    if (!out->write(bytesOf(header(sampleRate, length)))) {
        out->close(error);
        return nullptr;
    }
    return std::unique_ptr<WavRecorder>(new WavRecorder(std::move(*out), sampleRate));
}

WavRecorder::WavRecorder(OutputFile out, int sampleRate)
    : out_(std::move(out)), sampleRate_(sampleRate) {}

WavRecorder::~WavRecorder() {
    std::string ignored;
    finish(ignored);
}

void WavRecorder::write(const float* samples, std::size_t count) {
    if (finished_) return;
    const std::uint64_t room = kMostDataBytes / kBytesPerSample - samples_;
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, room));
    std::vector<char> bytes;
    bytes.reserve(count * kBytesPerSample);
    for (std::size_t i = 0; i < count; ++i)
        put16(bytes, static_cast<std::uint16_t>(toPcm(samples[i])));
    out_.write(bytesOf(bytes));
    samples_ += count;
}

bool WavRecorder::finish(std::string& error) {
    if (finished_) return true;
    finished_ = true;
    if (out_.seekable()) {
        const auto dataBytes = static_cast<std::uint32_t>(samples_ * kBytesPerSample);
        out_.writeAt(0, bytesOf(header(sampleRate_, dataBytes)));
    }
    return out_.close(error);
}

}  // namespace kr
