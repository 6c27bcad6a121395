/*
 * Shows a hint line while its stored setting is 0, and stores 1 and hides it once the hint is
 * followed.
 */
#include "scenes/match/behaviours/FirstTimeHint.h"

#include "platform/store/SettingsStore.h"

namespace kr {

void FirstTimeHint::onEnabled() {
    line->setActive(settings().getInt(key) == 0);
}

void FirstTimeHint::onUpdate() {
    if (shown() && followed && followed()) Followed();
}

void FirstTimeHint::Followed() {
    if (settings().getInt(key) == 0) settings().setInt(key, 1);
    line->setActive(false);
}

}  // namespace kr
