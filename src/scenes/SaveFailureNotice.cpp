/*
 * Asks the settings store on every update for a save failure and words it for the player.
 */
#include "scenes/SaveFailureNotice.h"

#include "platform/store/SettingsStore.h"
#include "platform/ui/NoticeLine.h"

namespace kr {

void SaveFailureNotice::onUpdate() {
    SettingsStore& store = settings();
    if (store.takeSaveFailure()) notice->Say("Progress cannot be saved on " + store.placeName());
}

}  // namespace kr
