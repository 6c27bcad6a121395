#pragma once

#include <string>
#include <vector>

#include "content/Teams.h"
#include "platform/media/VideoClip.h"

namespace kr::clips {

// A team's celebration replays: a few seconds of card animation in the
// team's colours with its name and a slogan; each clip is named after its
// team and words ("Celebration MON: WHAT A RAID!"). At least one per team.
std::vector<VideoClipRef> celebrations(const Team& team);

// What a team celebrates; the words fit it.
enum class Cheer {
    Raid,         // touch or bonus points
    SuperRaid,    // three or more touches
    Tackle,       // the raider held
    SuperTackle,  // held by three or fewer
    RaiderOut,    // out without a hold: out of time, do-or-die, a third empty raid
};
std::vector<VideoClipRef> celebrations(const Team& team, Cheer cheer);

// The pop-ups shown before a celebration.
enum class PopUp { SuperRaid, SuperTackle, DoOrDie, AllOut, Bonus };
VideoClipRef popUp(PopUp kind);

}  // namespace kr::clips
