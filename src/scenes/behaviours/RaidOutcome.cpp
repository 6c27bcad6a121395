#include "scenes/behaviours/RaidOutcome.h"

#include "raid/OnCourt.h"

namespace kr {

namespace {

using clips::Cheer;

std::string touchPoints(int touches) {
    return std::to_string(touches) + (touches == 1 ? " TOUCH POINT" : " TOUCH POINTS");
}

// The raiding side's points: touches, the bonus, or both.
std::string scoring(const RaidRecord& raid) {
    if (raid.touches == 0) return "BONUS POINT";
    const std::string touches = touchPoints(raid.touches) + (raid.bonus ? " + BONUS" : "");
    return raid.touches >= kSuperRaidTouches ? "SUPER RAID! " + touches : touches;
}

// The biggest moment of the raid: an all-out, then a super tackle, a super
// raid, a do-or-die out, a bonus that counted.
std::optional<clips::PopUp> biggest(const RaidRecord& raid, int raiders, int defenders) {
    using clips::PopUp;
    if (raid.allOutA || raid.allOutB) return PopUp::AllOut;
    if (raid.held) return raid.superTackle ? std::optional(PopUp::SuperTackle) : std::nullopt;
    if (defenders > 0 && raid.doOrDie && !raid.timeUp) return PopUp::DoOrDie;
    if (raiders == 0) return std::nullopt;
    if (raid.touches >= kSuperRaidTouches) return PopUp::SuperRaid;
    if (raid.bonus) return PopUp::Bonus;
    return std::nullopt;
}

// The raider out without a hold: the clock, the do-or-die raid, or the
// computer's third empty raid in a row.
std::string outWithoutHold(const RaidRecord& raid) {
    if (raid.timeUp) return "OUT OF TIME";
    if (raid.doOrDie) return "DO OR DIE: RAIDER OUT";
    return "THIRD EMPTY RAID: RAIDER OUT";
}

std::string pointsLine(const RaidRecord& raid, const std::string& a, const std::string& b) {
    std::string line;
    if (raid.pointsA > 0) line = a + " +" + std::to_string(raid.pointsA);
    if (raid.pointsB > 0)
        line += (line.empty() ? "" : "   ") + b + " +" + std::to_string(raid.pointsB);
    return line.empty() ? "NO POINTS" : line;
}

// With both teams all out the point goes to team B, as the all-out check gives it.
std::string allOutLine(const RaidRecord& raid, const std::string& a, const std::string& b) {
    if (raid.allOutA) return a + " ALL OUT: " + b + " +1";
    if (raid.allOutB) return b + " ALL OUT: " + a + " +1";
    return "";
}

}  // namespace

RaidEnd howItEnded(const RaidRecord& raid) {
    const int raiders = raid.playerRaided ? raid.pointsA : raid.pointsB;
    const int defenders = raid.playerRaided ? raid.pointsB : raid.pointsA;
    if (raid.held) return RaidEnd::Held;
    if (raid.timeUp) return RaidEnd::TimeOut;
    if (defenders > 0) return RaidEnd::DoOrDieOut;
    return raiders > 0 ? RaidEnd::Scored : RaidEnd::Empty;
}

RaidCard describeRaid(const RaidRecord& raid, const std::string& teamA, const std::string& teamB) {
    RaidCard card;
    const int raiders = raid.playerRaided ? raid.pointsA : raid.pointsB;
    const int defenders = raid.playerRaided ? raid.pointsB : raid.pointsA;
    Cheer raiding = Cheer::Raid;
    Cheer defending = Cheer::Tackle;
    if (raid.held) {
        card.headline = raid.superTackle ? "SUPER TACKLE!" : "TACKLE!";
        defending = raid.superTackle ? Cheer::SuperTackle : Cheer::Tackle;
    } else if (defenders > 0) {
        card.headline = outWithoutHold(raid);
        defending = Cheer::RaiderOut;
    } else if (raid.timeUp) {
        card.headline = "OUT OF TIME";
    } else if (raiders > 0) {
        card.headline = scoring(raid);
    } else {
        card.headline = "EMPTY RAID";
    }
    if (raid.touches >= kSuperRaidTouches) raiding = Cheer::SuperRaid;
    card.points = pointsLine(raid, teamA, teamB);
    card.detail = allOutLine(raid, teamA, teamB);
    card.popUp = biggest(raid, raiders, defenders);
    card.cheerA = raid.playerRaided ? raiding : defending;
    card.cheerB = raid.playerRaided ? defending : raiding;
    return card;
}

}  // namespace kr
