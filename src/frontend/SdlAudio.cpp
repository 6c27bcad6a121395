#include "frontend/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/media/AudioMixer.h"

namespace kr {

namespace {

// Seconds of sound kept queued ahead of the device: two or three frames,
// enough for a frame that comes late, short enough not to be heard late.
constexpr double kLead = 0.06;
// Further ahead than this (the frame clock running faster than the sound
// card's), a block is dropped rather than heard later and later.
constexpr double kMostQueued = 0.25;
constexpr int kDeviceBlock = 512;  // samples the device takes at a time

// Without a sound card the drivers that open devices themselves (ALSA,
// sndio, OSS) fail anyway, ALSA and sndio after lines of their own on
// standard error; then SDL tries only the sound servers, which may still
// play elsewhere. Says whether the device drivers were left out.
bool onlySoundServersWithoutACard() {
    if (SDL_GetHint(SDL_HINT_AUDIODRIVER) || std::filesystem::exists("/dev/snd")) return false;
    static constexpr std::array<std::string_view, 3> kServers = {"pulseaudio", "pipewire", "jack"};
    std::string drivers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string_view name = SDL_GetAudioDriver(i);
        if (std::find(kServers.begin(), kServers.end(), name) == kServers.end()) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.empty() ? "none" : drivers.c_str());
    return true;
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(AudioMixer& mixer, std::string& error) {
    const bool noCard = onlySoundServersWithoutACard();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = noCard ? std::string("no sound card, and no sound server answered; last: ")
                       : std::string();
        error += SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = AudioMixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kDeviceBlock;
    // No changes allowed: SDL converts to whatever the card wants.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio(mixer, device));
    audio->queueSilence(kLead);
    SDL_PauseAudioDevice(device, 0);
    return audio;
}

SdlAudio::SdlAudio(AudioMixer& mixer, std::uint32_t device)
    : device_(device),
      mixer_(&mixer),
      sink_(mixer.addSink(
          [this](const float* samples, std::size_t count) { queue(samples, count); })) {}

SdlAudio::~SdlAudio() {
    sink_.disconnect();
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlAudio::queuedSeconds() const {
    const double samples = static_cast<double>(SDL_GetQueuedAudioSize(device_)) / sizeof(float);
    return samples / AudioMixer::kSampleRate;
}

void SdlAudio::pause(bool paused) {
    paused_ = paused;
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
    if (paused) SDL_ClearQueuedAudio(device_);
}

void SdlAudio::queue(const float* samples, std::size_t count) {
    if (paused_) return;
    const double queued = queuedSeconds();
    if (queued > kMostQueued) return;
    // The device ran dry (a stall, a slow frame): build the lead up again.
    if (queued == 0) queueSilence(kLead);
    SDL_QueueAudio(device_, samples, static_cast<Uint32>(count * sizeof(float)));
}

void SdlAudio::queueSilence(double seconds) {
    const std::vector<float> silence(static_cast<std::size_t>(seconds * AudioMixer::kSampleRate));
    SDL_QueueAudio(device_, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
}

std::unique_ptr<SdlAudio> startSdlAudio(AudioMixer& mixer, Log& log) {
    std::string error;
    auto audio = SdlAudio::open(mixer, error);
    if (!audio) log.info("no sound (" + error + "); the game runs silent");
    return audio;
}

}  // namespace kr
