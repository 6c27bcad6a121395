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

}  // namespace kr::pictures
