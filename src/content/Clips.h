#pragma once

#include <string>
#include <vector>

#include "content/Teams.h"
#include "platform/media/VideoClip.h"

namespace kr::clips {

// A team's celebration replays: a few seconds of card animation in the
// team's colours with its name and a slogan. At least one per team.
std::vector<VideoClipRef> celebrations(const Team& team);

// The pop-ups shown before a celebration.
enum class PopUp { SuperRaid, SuperTackle, DoOrDie, AllOut, Bonus };
VideoClipRef popUp(PopUp kind);

}  // namespace kr::clips
