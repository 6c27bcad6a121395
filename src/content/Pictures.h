#pragma once

#include "content/Teams.h"
#include "platform/ui/Sprite.h"

namespace kr::pictures {

// The pictures the match shows, drawn as captioned cards. Their names are
// what the game compares and stores; captions are what a player reads.
Sprite teamName(const Team& team);
Sprite profile(const Team& team, int playerIndex);       // the large card
Sprite smallProfile(const Team& team, int playerIndex);  // the squad builder's thumbnail
Sprite inPlayIcon();
Sprite outIcon();
Sprite won();
Sprite lost();
Sprite draw();

// The menu's pictures: cards in the team's colours.
Sprite thumbnail(int teamIndex);  // a picker's card, named by the team index ("3")
Sprite logo(const Team& team);    // the team's badge: its short name on its colour
Sprite rosterProfile(const Team& team, int playerIndex);  // number, name and role
Sprite squadProfile(const Team& team, int playerIndex);   // number and first name
Sprite emptySlot();  // an empty squad slot, named "Small Profile"

}  // namespace kr::pictures
