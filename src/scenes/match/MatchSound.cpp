#include "scenes/match/MatchSound.h"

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
#include "scenes/match/MatchScene.h"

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
constexpr float kPanelRow = 80;  // a button's height and the gap to the next row

// Above the sound switch, its neighbour: how the phone answers a touch, a
// hold and an out. The pause panel's card grows by a row to take it.
void buildVibrationSwitch(Scene& scene, MatchParts& parts) {
    GameObject& panel = *parts.flow.pausePanel;
    if (GameObject* card = scene.find(panel.name() + " Card"))
        card->getComponent<UiRect>()->sizeDelta.y += kPanelRow;
    const bool on = scene.services().device().vibrationOn();
    parts.audio.vibrationSwitch = ui::panelButton(
        scene, panel, kVibrationSwitch, vibrationSwitchCaption(on), 134, 250, 58 + kPanelRow);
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

    // Beside the pause panel's Resume: the sound, whose caption says how it
    // is now (a mute outlives the half's scene).
    const float volume = scene.services().audio().listenerVolume();
    audio.soundSwitch = ui::panelButton(scene, *parts.flow.pausePanel, kSoundSwitch,
                                        soundSwitchCaption(volume), 134, 250);
    buildVibrationSwitch(scene, parts);
}

}  // namespace kr
