#pragma once

#include <optional>
#include <string>

#include "content/Clips.h"
#include "raid/RaidRecord.h"

namespace kr {

// What the end of a raid says: what happened, who scored, the pop-up
// before its celebration and what each team would celebrate.
struct RaidCard {
    std::string headline;               // "2 TOUCH POINTS", "TACKLE!", "EMPTY RAID"
    std::string points;                 // "MON +2", "MON +2  SAF +1", "NO POINTS"
    std::string detail;                 // "SAF ALL OUT: MON +1", or empty
    std::optional<clips::PopUp> popUp;  // the raid's biggest moment, if it had one
    clips::Cheer cheerA = clips::Cheer::Raid;
    clips::Cheer cheerB = clips::Cheer::Raid;
};

// `teamA` and `teamB` are the teams' short names.
RaidCard describeRaid(const RaidRecord& raid, const std::string& teamA, const std::string& teamB);

// How a raid ended, for the raiding side, each raid in exactly one way: the
// raider came home with at least one point for his side; came home with
// none; was held; went out without a hold on the do-or-die rule (the third
// empty raid in a row); or was still across when the raid clock ran out.
enum class RaidEnd { Scored, Empty, Held, DoOrDieOut, TimeOut };
RaidEnd howItEnded(const RaidRecord& raid);

}  // namespace kr
