#pragma once

#include "content/SettingsKeys.h"

namespace kr {

class Services;

// Sets the sound and the vibration as the player last left them.
void applyDeviceSettings(Services& services);
// Keeps the sound as the switch has just left it (on while the game's
// listener volume is above 0).
void keepSoundChoice(Services& services);
// Turns the vibration on or off and keeps the choice.
void keepVibrationOn(Services& services, bool on);

}  // namespace kr
