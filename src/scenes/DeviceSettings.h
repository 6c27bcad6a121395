#pragma once

namespace kr {

class Services;

// The pause panel's switches, kept between runs: 1 once the player turned
// the sound or the vibration off, 0 (or absent) while it is on.
inline constexpr const char* kSoundOffKey = "SoundOff";
inline constexpr const char* kVibrationOffKey = "VibrationOff";

// Sets the sound and the vibration as the player last left them.
void applyDeviceSettings(Services& services);
// Keeps the sound as the switch has just left it (on while the game's
// listener volume is above 0).
void keepSoundChoice(Services& services);
// Turns the vibration on or off and keeps the choice.
void keepVibrationOn(Services& services, bool on);

}  // namespace kr
