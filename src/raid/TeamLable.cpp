/*
 * Gives each image pair its teams' name sprites by team value; teamB needs at least as many images
 * as teamA, or at throws.
 */
#include "raid/TeamLable.h"
#include "match/GetPlayerPrefData.h"

namespace kr {

void TeamLable::onBegin() {
    teamAValue = playerData->teamAValue;
    teamBValue = playerData->teamBValue;
    for (std::size_t i = 0; i < teamA.size(); ++i) {
        teamA[i]->setSprite(teamNames.at(static_cast<std::size_t>(teamAValue)));
        teamB.at(i)->setSprite(teamNames.at(static_cast<std::size_t>(teamBValue)));
    }
}

}  // namespace kr
