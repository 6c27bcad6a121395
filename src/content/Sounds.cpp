#include "content/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/media/AudioMixer.h"

namespace kr::sounds {

namespace {

constexpr int kRate = AudioMixer::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A seeded source of noise (xorshift32): our own, so the same seed gives
// the same sound with every compiler and library.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 1) {}
    // Uniform in -1..1.
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }
    float between(float lo, float hi) { return lo + (hi - lo) * (next() + 1.0f) * 0.5f; }

private:
    std::uint32_t state_;
};

// A one-pole low-pass filter: takes the edge off noise and sawtooth waves.
class LowPass {
public:
    explicit LowPass(double cutoffHz)
        : k_(static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / kRate))) {}
    float operator()(float x) { return y_ += k_ * (x - y_); }

private:
    float k_;
    float y_ = 0;
};

double timeOf(std::size_t i) {
    return static_cast<double>(i) / kRate;
}

std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

// Rises over `attack`, falls over `release` to nothing at `length`, with
// rounded edges so a sound never starts or stops with a click.
float envelope(double t, double length, double attack, double release) {
    const double rise = std::clamp(t / attack, 0.0, 1.0);
    const double fall = std::clamp((length - t) / release, 0.0, 1.0);
    const auto smooth = [](double x) {
        return x >= 1.0 ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * x);
    };
    return static_cast<float>(smooth(rise) * smooth(fall));
}

float decay(double t, double halfLife) {
    return static_cast<float>(std::exp2(-t / halfLife));
}

// Scales the samples so the loudest one reaches `peak`.
AudioClipRef clipOf(std::string name, std::vector<float> samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0)
        for (float& s : samples) s *= peak / loudest;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kRate;
    clip->samples = std::move(samples);
    return clip;
}

// How a crowd's voices move: their pitch range, the glide from start to
// end (1.3 rises, 0.6 falls), and how bright the noise of the crowd is.
struct CrowdShape {
    double seconds;
    float lowPitch, highPitch;  // Hz
    float glide;
    double brightness;  // Hz, the low-pass cut-off of voices and noise
    float noiseLevel;
    std::uint32_t seed;
};

// One voice of the crowd: a sawtooth with its own pitch, vibrato and start,
// softened by a low-pass so it sounds like "ah" rather than a buzz.
void addVoice(std::vector<float>& out, const CrowdShape& shape, Noise& noise) {
    const float pitch = noise.between(shape.lowPitch, shape.highPitch);
    const double start = noise.between(0.0f, 0.35f);
    const float vibratoRate = noise.between(4.0f, 7.0f);
    const float vibratoDepth = noise.between(0.01f, 0.04f);
    const float level = noise.between(0.4f, 1.0f);
    LowPass soften(shape.brightness);
    double phase = noise.between(0.0f, 1.0f);
    double wobble = 1.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i) - start;
        if (t < 0) continue;
        const double along = std::min(t / (shape.seconds - start), 1.0);
        const double glide = 1.0 + (shape.glide - 1.0) * along;
        // A vibrato of a few hertz: worked out every 16 samples is smooth enough.
        if (i % 16 == 0) wobble = 1.0 + vibratoDepth * std::sin(kTwoPi * vibratoRate * t);
        const double f = pitch * glide * wobble;
        phase += f / kRate;
        phase -= std::floor(phase);
        const float saw = static_cast<float>(2.0 * phase - 1.0);
        out[i] += level * soften(saw) * envelope(t, shape.seconds - start, 0.15, 0.4);
    }
}

std::vector<float> crowd(const CrowdShape& shape, int voices) {
    Noise noise(shape.seed);
    std::vector<float> out(samplesFor(shape.seconds));
    for (int v = 0; v < voices; ++v) addVoice(out, shape, noise);
    // A band of noise between two cut-offs: the hubbub under the voices.
    LowPass roar(shape.brightness), roarAgain(shape.brightness), rumble(shape.brightness / 4);
    const float scale = shape.noiseLevel * static_cast<float>(voices);
    for (float& s : out) {
        const float n = noise.next();
        s += scale * (roarAgain(roar(n)) - rumble(n));
    }
    return out;
}

}  // namespace

AudioClipRef whistle() {
    constexpr double kLength = 0.5;
    constexpr double kTrill = 27;  // Hz: the pea rattling in the whistle
    Noise breath(0x57a1e);
    std::vector<float> out(samplesFor(kLength));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double trill = std::sin(kTwoPi * kTrill * t);
        phase += kTwoPi * (2900.0 + 140.0 * trill) / kRate;
        const double tone = std::sin(phase) + 0.12 * std::sin(2 * phase);
        const double level = 0.75 + 0.25 * trill;
        out[i] = static_cast<float>(level * tone + 0.06 * breath.next()) *
                 envelope(t, kLength, 0.015, 0.05);
    }
    return clipOf("Whistle", std::move(out), 0.6f);
}

AudioClipRef touch() {
    constexpr double kLength = 0.12;
    Noise slap(0x70c4);
    LowPass palm(2500);
    std::vector<float> out(samplesFor(kLength));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double body = 0.6 * std::sin(kTwoPi * 210.0 * t) * decay(t, 0.025);
        out[i] = static_cast<float>(palm(slap.next()) * decay(t, 0.012) + body) *
                 envelope(t, kLength, 0.002, 0.03);
    }
    return clipOf("Touch", std::move(out), 0.7f);
}

AudioClipRef hold() {
    constexpr double kLength = 0.4;
    Noise scuffle(0x401d);
    LowPass dull(500);
    std::vector<float> out(samplesFor(kLength));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        phase += kTwoPi * (55.0 + 65.0 * decay(t, 0.06)) / kRate;  // 120 Hz falling to 55
        const double thud = std::sin(phase) * decay(t, 0.09);
        out[i] = static_cast<float>(thud + 2.5 * dull(scuffle.next()) * decay(t, 0.04)) *
                 envelope(t, kLength, 0.003, 0.1);
    }
    return clipOf("Hold", std::move(out), 0.8f);
}

AudioClipRef crowdCheer() {
    const CrowdShape shape{2.2, 180, 480, 1.3f, 1800, 0.2f, 0xc4ee7};
    std::vector<float> out = crowd(shape, 28);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= envelope(timeOf(i), shape.seconds, 0.25, 0.8);
    return clipOf("Crowd Cheer", std::move(out), 0.5f);
}

AudioClipRef crowdGroan() {
    const CrowdShape shape{1.5, 140, 320, 0.6f, 700, 0.2f, 0x6e0a7};
    std::vector<float> out = crowd(shape, 24);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= envelope(timeOf(i), shape.seconds, 0.12, 0.6);
    return clipOf("Crowd Groan", std::move(out), 0.45f);
}

AudioClipRef crowdBed() {
    constexpr double kLength = 4.0;  // seconds; a whole number of every voice's swells
    constexpr int kVoices = 18;
    Noise noise(0xbed5);
    std::vector<float> out(samplesFor(kLength));
    for (int v = 0; v < kVoices; ++v) {
        // Whole cycles over the loop, of its pitch, its vibrato and its
        // swells (one to four), so each voice ends as it began.
        const double pitch = std::round(noise.between(110, 320) * kLength) / kLength;
        const double swells = std::floor(noise.between(1, 4.99f));
        const double swellPhase = noise.between(0, 1);
        double phase = noise.between(0, 1);
        LowPass soften(800);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = timeOf(i);
            const double f = pitch * (1.0 + 0.02 * std::sin(kTwoPi * 5.0 * t));
            phase += f / kRate;
            phase -= std::floor(phase);
            const double swell = 0.5 + 0.5 * std::sin(kTwoPi * (swells * t / kLength + swellPhase));
            out[i] += static_cast<float>(swell) * soften(static_cast<float>(2.0 * phase - 1.0));
        }
    }
    // The hubbub: a band of noise, faded into itself over the seam.
    LowPass roar(900), roarAgain(900), rumble(200);
    const std::size_t fade = samplesFor(0.4);
    std::vector<float> hubbub(out.size() + fade);
    for (float& s : hubbub) {
        const float n = noise.next();
        s = 0.3f * kVoices * (roarAgain(roar(n)) - rumble(n));
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        float h = hubbub[i];
        if (i < fade) {  // equal power: the tail's noise and the head's, uncorrelated
            const double w = static_cast<double>(i) / static_cast<double>(fade);
            h = static_cast<float>(std::sqrt(w) * h + std::sqrt(1 - w) * hubbub[out.size() + i]);
        }
        out[i] += h;
    }
    return clipOf("Crowd Bed", std::move(out), 0.5f);
}

AudioClipRef buzzer() {
    constexpr double kLength = 0.8;
    LowPass tame(3000);  // square waves alias above that at this rate
    std::vector<float> out(samplesFor(kLength));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // Two squares a little apart beat against each other: the buzz.
        const double a = std::sin(kTwoPi * 196.0 * t) >= 0 ? 1.0 : -1.0;
        const double b = std::sin(kTwoPi * 207.0 * t) >= 0 ? 1.0 : -1.0;
        out[i] = tame(static_cast<float>(0.5 * (a + b))) * envelope(t, kLength, 0.008, 0.03);
    }
    return clipOf("Buzzer", std::move(out), 0.5f);
}

AudioClipRef buttonClick() {
    constexpr double kLength = 0.035;
    Noise tick(0xc11c);
    std::vector<float> out(samplesFor(kLength));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double tone = std::sin(kTwoPi * 2200.0 * t) * decay(t, 0.004);
        out[i] = static_cast<float>(tone + 0.3 * tick.next() * decay(t, 0.0015)) *
                 envelope(t, kLength, 0.0005, 0.01);
    }
    return clipOf("Button Click", std::move(out), 0.4f);
}

const AudioClipRef& kept(AudioClipRef (*make)()) {
    static std::map<AudioClipRef (*)(), AudioClipRef> made;
    AudioClipRef& clip = made[make];
    if (!clip) clip = make();
    return clip;
}

}  // namespace kr::sounds
