#include "scenes/match/behaviours/RaidOutcome.h"

#include "content/RuleNumbers.h"

namespace kr {

namespace {

using clips::Cheer;

int touches(const RaidRecord& raid) {
    return static_cast<int>(raid.touched.size());
}
bool bonus(const RaidRecord& raid) {
    return raid.line == RaidLine::Bonus;
}
// The bonus line reached and counted.
bool bonusPoint(const RaidRecord& raid) {
    return raid.pointsOf(raid.raiding).bonus > 0;
}
// The player's raid that had to score; the computer's third empty raid is
// told as such.
bool doOrDie(const RaidRecord& raid) {
    return raid.doOrDie && raid.playerRaided();
}
bool allOut(const RaidRecord& raid, TeamSide side) {
    return raid.allOut == side;
}

std::string touchPoints(int touches) {
    return std::to_string(touches) + (touches == 1 ? " TOUCH POINT" : " TOUCH POINTS");
}

// The raiding side's points: touches, the bonus, or both.
std::string scoring(const RaidRecord& raid) {
    if (touches(raid) == 0) return "BONUS POINT";
    const std::string said = touchPoints(touches(raid)) + (bonusPoint(raid) ? " + BONUS" : "");
    return touches(raid) >= rules::kSuperRaidTouches ? "SUPER RAID! " + said : said;
}

// The biggest moment of the raid: an all-out, then a super tackle, a super
// raid, a do-or-die out, a bonus that counted.
std::optional<clips::PopUp> biggest(const RaidRecord& raid, int raiders, int defenders) {
    using clips::PopUp;
    if (raid.allOut) return PopUp::AllOut;
    if (raid.held) return raid.superTackle ? std::optional(PopUp::SuperTackle) : std::nullopt;
    if (defenders > 0 && doOrDie(raid) && !raid.timeUp) return PopUp::DoOrDie;
    if (raiders == 0) return std::nullopt;
    if (touches(raid) >= rules::kSuperRaidTouches) return PopUp::SuperRaid;
    if (bonusPoint(raid)) return PopUp::Bonus;
    return std::nullopt;
}

// The raider out without a hold: the clock, the do-or-die raid, or the
// computer's third empty raid in a row.
std::string outWithoutHold(const RaidRecord& raid) {
    if (raid.timeUp) return "OUT OF TIME";
    if (doOrDie(raid)) return "DO OR DIE: RAIDER OUT";
    return "THIRD EMPTY RAID: RAIDER OUT";
}

std::string pointsLine(const RaidRecord& raid, const std::string& a, const std::string& b) {
    std::string line;
    const int pointsA = raid.raidPointsOf(TeamSide::TeamA);
    const int pointsB = raid.raidPointsOf(TeamSide::TeamB);
    if (pointsA > 0) line = a + " +" + std::to_string(pointsA);
    if (pointsB > 0) line += (line.empty() ? "" : "   ") + b + " +" + std::to_string(pointsB);
    return line.empty() ? "NO POINTS" : line;
}

// With both teams all out the record names team A, whose all-out gives
// team B the point, as the all-out check does.
std::string allOutLine(const RaidRecord& raid, const std::string& a, const std::string& b) {
    auto worth = [&](TeamSide to) { return " +" + std::to_string(raid.pointsOf(to).allOut); };
    if (allOut(raid, TeamSide::TeamA)) return a + " ALL OUT: " + b + worth(TeamSide::TeamB);
    if (allOut(raid, TeamSide::TeamB)) return b + " ALL OUT: " + a + worth(TeamSide::TeamA);
    return "";
}

// A raider home from the bonus line without its point: under League rules
// the line counts only against six or seven defenders.
bool deadBonusLine(const RaidRecord& raid) {
    return bonus(raid) && !raid.held && !raid.timeUp && raid.pointsOf(raid.raiding).bonus == 0 &&
           raid.defendersAtStart < rules::kBonusLineDefenders;
}

std::string detailLine(const RaidRecord& raid, const std::string& a, const std::string& b) {
    if (raid.allOut) return allOutLine(raid, a, b);
    if (deadBonusLine(raid))
        return "NO BONUS: FEWER THAN " + std::to_string(rules::kBonusLineDefenders) + " DEFENDERS";
    return "";
}

}  // namespace

RaidEnd howItEnded(const RaidRecord& raid) {
    const int raiders = raid.raidPointsOf(raid.raiding);
    const int defenders = raid.raidPointsOf(raid.defending());
    if (raid.held) return RaidEnd::Held;
    if (raid.timeUp) return RaidEnd::TimeOut;
    if (defenders > 0) return RaidEnd::DoOrDieOut;
    return raiders > 0 ? RaidEnd::Scored : RaidEnd::Empty;
}

RaidCard describeRaid(const RaidRecord& raid, const std::string& teamA, const std::string& teamB) {
    RaidCard card;
    const int raiders = raid.raidPointsOf(raid.raiding);
    const int defenders = raid.raidPointsOf(raid.defending());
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
    if (touches(raid) >= rules::kSuperRaidTouches) raiding = Cheer::SuperRaid;
    card.points = pointsLine(raid, teamA, teamB);
    card.detail = detailLine(raid, teamA, teamB);
    card.popUp = biggest(raid, raiders, defenders);
    card.cheerA = raid.playerRaided() ? raiding : defending;
    card.cheerB = raid.playerRaided() ? defending : raiding;
    return card;
}

}  // namespace kr
