/*
 * Copies the set-up from the settings store into plain fields, so their readers need no keys; each
 * squad slot has its own key, made from the squad's key and the slot number.
 */
#include "match/GetPlayerPrefData.h"

#include <string>

#include "content/RuleNumbers.h"
#include "content/SettingsKeys.h"
#include "platform/store/SettingsStore.h"

namespace kr {

void GetPlayerPrefData::onCreated() {
    SettingsStore& store = settings();
    teamAValue = store.getInt(kTeamAKey);
    teamBValue = store.getInt(kTeamBKey);
    tossValue = store.getInt(kTossKey);
    for (int slot = 0; slot < rules::kSquad; ++slot)
        FinalPlayerIndex[slot] = store.getInt(squadSlotKey(kPlayerSquadKey, slot));
    for (int slot = 0; slot < rules::kSquad; ++slot)
        computerPlayerIndex[slot] = store.getInt(squadSlotKey(kComputerSquadKey, slot));
}

}  // namespace kr
