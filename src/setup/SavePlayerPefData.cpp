#include "setup/SavePlayerPefData.h"
#include "content/RuleNumbers.h"
#include "content/SettingsKeys.h"
#include "setup/FinalSquad.h"
#include "setup/KeptSetUp.h"
#include "setup/SelectTeam.h"
#include "setup/Toss.h"

#include <array>
#include <string>

#include "platform/scene/Services.h"
#include "platform/store/SettingsStore.h"

namespace kr {

void SavePlayerPefData::Quit() {
    settings().setInt(kHalfKey, 0);
    services().quit();
}

void SavePlayerPefData::SaveData() {
    // Everything is read before anything is written: a missing part of the
    // set-up leaves the stored one whole instead of half replaced.
    const int teamAIndex = teamA->finalTeamIndex;
    const int teamBIndex = teamB->finalTeamIndex;
    const int tossValue = toss->tossValue;
    const std::array<int, rules::kSquad> player = finalTeam->playerFinalTeam;
    const std::array<int, rules::kSquad> computer = finalTeam->computerFinalTeam;

    SettingsStore& store = settings();
    store.setInt(kTeamAKey, teamAIndex);
    store.setInt(kTeamBKey, teamBIndex);
    store.setInt(kTossKey, tossValue);
    store.setInt(kHalfKey, 0);
    for (int slot = 0; slot < rules::kSquad; ++slot)
        store.setInt(squadSlotKey(kPlayerSquadKey, slot), player[static_cast<std::size_t>(slot)]);
    for (int slot = 0; slot < rules::kSquad; ++slot)
        store.setInt(squadSlotKey(kComputerSquadKey, slot),
                     computer[static_cast<std::size_t>(slot)]);
    // The squad page opens with this squad the next time this team is picked.
    kept::keepSquad(store, teamAIndex, player);
}

}  // namespace kr
