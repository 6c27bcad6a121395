/*
 * Tapping a model still in shows its card and stores its index as the raider pick, while
 * ShowMyProfile shows the card alone.
 */
#include "raid/RaidSelectionPlayer.h"

#include "content/SettingsKeys.h"
#include "platform/store/SettingsStore.h"
#include "raid/RaidSelection.h"

namespace kr {

void RaidSelectionPlayer::onTapped() {
    if (isPlayerOut) return;
    onTap.raise();
    redSelection->ShowPlayerProfile(transform().position(), index);
    settings().setInt(kRaiderPickKey, index);
}

void RaidSelectionPlayer::ShowMyProfile() {
    if (isPlayerOut) return;
    redSelection->ShowPlayerProfile(transform().position(), index);
}

}  // namespace kr
