/*
 * Carries the sound and vibration switches between the settings store and the device. Both keys
 * store "off", so the values are inverted on the way: 0 means on, and 1 is written for a silenced
 * game.
 */
#include "scenes/DeviceSettings.h"

#include "platform/core/Device.h"
#include "platform/media/AudioMixer.h"
#include "platform/scene/Services.h"
#include "platform/store/SettingsStore.h"

namespace kr {

void applyDeviceSettings(Services& services) {
    const SettingsStore& settings = services.settings();
    services.audio().setListenerVolume(settings.getInt(kSoundOffKey) != 0 ? 0.0f : 1.0f);
    services.device().setVibrationOn(settings.getInt(kVibrationOffKey) == 0);
}

void keepSoundChoice(Services& services) {
    services.settings().setInt(kSoundOffKey, services.audio().listenerVolume() > 0 ? 0 : 1);
}

void keepVibrationOn(Services& services, bool on) {
    services.device().setVibrationOn(on);
    services.settings().setInt(kVibrationOffKey, on ? 0 : 1);
}

}  // namespace kr
