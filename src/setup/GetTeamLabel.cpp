/*
 * Looks up the picker's current team by position and sets its two pictures.
 */
#include "setup/GetTeamLabel.h"
#include "setup/SelectTeam.h"

namespace kr {

void GetTeamLabel::onEnabled() {
    const Team& chosen = team.at(static_cast<std::size_t>(selectTeam->finalTeamIndex));
    logo->setSprite(chosen.teamLogo);
    nameA->setSprite(chosen.teamName);
}

}  // namespace kr
