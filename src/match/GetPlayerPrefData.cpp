#include "match/GetPlayerPrefData.h"

#include <string>

#include "content/RuleNumbers.h"
#include "platform/store/SettingsStore.h"

namespace kr {

void GetPlayerPrefData::onCreated() {
    SettingsStore& store = settings();
    teamAValue = store.getInt("TeamA");
    teamBValue = store.getInt("TeamB");
    tossValue = store.getInt("TossValue");
    for (int slot = 0; slot < rules::kSquad; ++slot)
        FinalPlayerIndex[slot] = store.getInt("Player" + std::to_string(slot));
    for (int slot = 0; slot < rules::kSquad; ++slot)
        computerPlayerIndex[slot] = store.getInt("Computer" + std::to_string(slot));
}

}  // namespace kr
