#include "setup/PlayerProfile.h"

#include "setup/FinalSquad.h"
#include "setup/TeamManageDone.h"

namespace kr {

// The squad and the count move together: a player the squad did not take
// (no free slot) or did not hold is not counted.

void PlayerProfile::AddPlayer() {
    const int before = FinalSquad::INDEX;
    Ref<FinalSquad>(FinalSquad::instance)->AddToSquad(smallProfile, myIndex);
    if (FinalSquad::INDEX == before) return;
    TeamManageDone& count = *Ref<TeamManageDone>(TeamManageDone::instance);
    count.teamCount += 1;
    count.CheckTeamFulfillment();
}

void PlayerProfile::RemovePlayer() {
    const int before = FinalSquad::INDEX;
    Ref<FinalSquad>(FinalSquad::instance)->RemoveFromSquad(smallProfile.name);
    if (FinalSquad::INDEX == before) return;
    TeamManageDone& count = *Ref<TeamManageDone>(TeamManageDone::instance);
    count.teamCount -= 1;
    count.CheckTeamFulfillment();
}

}  // namespace kr
