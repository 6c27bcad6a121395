#include "scenes/match/MatchSound.h"

#include "content/Sounds.h"
#include "platform/core/Device.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/AudioSource.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"
#include "presentation/Sound.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchPause.h"
#include "scenes/match/MatchScene.h"
#include "scenes/match/behaviours/CrowdBed.h"
#include "scenes/match/behaviours/EffectsInTurn.h"

namespace kr {

namespace {
// Headroom: the buzzer and the whistle together at a half's end, or a
// touch over a click, stay under full scale instead of clipping.
constexpr float kEffectsVolume = 0.7f;
}  // namespace

const char* soundSwitchCaption(float listenerVolume) {
    return listenerVolume > 0 ? "Sound: on" : "Sound: off";
}

const char* vibrationSwitchCaption(bool on) {
    return on ? "Vibration: on" : "Vibration: off";
}

namespace {
// Under the sound switch, its neighbour: how the phone answers a touch, a
// hold and an out; only for a phone with a motor.
void buildVibrationSwitch(Scene& scene, MatchParts& parts) {
    if (!scene.services().device().hasMotor()) return;
    const bool on = scene.services().device().vibrationOn();
    parts.audio.vibrationSwitch = ui::gridButton(scene, *parts.flow.pausePanel, kVibrationSwitch,
                                                 vibrationSwitchCaption(on), 1, 1);
}
}  // namespace

void buildSound(Scene& scene, MatchParts& parts) {
    MatchParts::Audio& audio = parts.audio;
    GameObject& speaker = scene.createObject("Match Sound");
    auto& source = speaker.addComponent<AudioSource>();
    source.setVolume(kEffectsVolume);
    auto& effects = speaker.addComponent<Sound>();
    effects.audioSource = source;
    audio.effects = effects;
    // The raid's calls one at a time, each heard start.
    auto& calls = speaker.addComponent<EffectsInTurn>();
    calls.effects = effects;
    audio.calls = calls;

    // Under it all, the crowd's murmur, louder while a raid goes on.
    GameObject& stands = scene.createObject("Crowd Bed");
    auto& bed = stands.addComponent<CrowdBed>();
    bed.source = stands.addComponent<AudioSource>();
    bed.murmur = sounds::kept(sounds::crowdBed);
    audio.bed = bed;

    // Beside the pause panel's Resume: the sound, whose caption says how it
    // is now (a mute outlives the half's scene).
    const float volume = scene.services().audio().listenerVolume();
    audio.soundSwitch = ui::gridButton(scene, *parts.flow.pausePanel, kSoundSwitch,
                                       soundSwitchCaption(volume), 1, pauseTopRow(scene));
    buildVibrationSwitch(scene, parts);
}

}  // namespace kr
