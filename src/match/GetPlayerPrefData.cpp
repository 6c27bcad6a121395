/*
 * Copies the teams, the toss value and two line-ups of seven from the settings into public fields
 * on creation, under the keys Player0 to Player6 and Computer0 to Computer6.
 */
#include "match/GetPlayerPrefData.h"

#include <string>

#include "platform/store/SettingsStore.h"

namespace kr {

void GetPlayerPrefData::onCreated() {
    SettingsStore& store = settings();
    teamAValue = store.getInt("TeamA");
    teamBValue = store.getInt("TeamB");
    tossValue = store.getInt("TossValue");
    for (int slot = 0; slot < 7; ++slot)
        FinalPlayerIndex[slot] = store.getInt("Player" + std::to_string(slot));
    for (int slot = 0; slot < 7; ++slot)
        computerPlayerIndex[slot] = store.getInt("Computer" + std::to_string(slot));
}

}  // namespace kr
