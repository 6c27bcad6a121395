#pragma once

#include <array>
#include <optional>
#include <vector>

#include "raid/TeamSide.h"

namespace kr {

// The side the umpire's arm goes up for as a raid ends: the defenders who
// held the raider (the player's raider only once he had reached the point
// line), the raiders home from the point line; none otherwise.
inline std::optional<TeamSide> umpireSignal(TeamSide raiding, bool held, bool reachedPoint) {
    const TeamSide defending = raiding == TeamSide::TeamA ? TeamSide::TeamB : TeamSide::TeamA;
    if (held && (reachedPoint || raiding == TeamSide::TeamB)) return defending;
    if (!held && reachedPoint) return raiding;
    return std::nullopt;
}

// The farthest of the defending half's lines the raider reached.
enum class RaidLine { None, Point, Bonus };

// One side's points in a raid, by how they were made.
struct RaidPoints {
    int touch = 0;   // a point for each defender the raider touched and put out
    int bonus = 0;   // the bonus line on a return
    int tackle = 0;  // the raider out: held, closed across, or on the third empty raid
    int allOut = 0;  // the other side all out
    int total() const { return touch + bonus + tackle + allOut; }
};

// What one raid did, filled in as it happens: who raided and against whom,
// whom he touched and who held him, the lines, the outs and the points,
// and the score it left. Slots are squad slots, 0 to 6 of their side;
// per-side arrays are indexed by TeamSide.
struct RaidRecord {
    int half = 0;            // 0 the first half, 1 the second
    float clockAtStart = 0;  // the match clock's seconds left as the raid began
    TeamSide raiding = TeamSide::TeamA;
    int raiderSlot = -1;       // -1 when the raider carried no pick
    int defendersAtStart = 0;  // the defending side's players on the mat as it began
    std::vector<int> touched;  // the defenders touched, in order
    bool held = false;         // the raider was held
    std::vector<int> heldBy;   // the defenders whose holds landed on him, in order
    RaidLine line = RaidLine::None;
    int emptyBefore = 0;   // the raiding side's empty raids in a row before this one
    int emptyAfter = 0;    // and after it
    bool doOrDie = false;  // the raid began as one that must score
    std::array<RaidPoints, 2> points{};
    std::array<std::vector<int>, 2> out;   // who went out on each side, in order
    std::array<std::vector<int>, 2> back;  // who came back in on each side
    std::optional<TeamSide> allOut;        // the side that went all out; team A if both did
    bool timeUp = false;                   // the raid clock ran out before the raid was over
    bool superRaid = false;                // the raider put out enough defenders on his return
    bool superTackle = false;              // held with few enough defenders left on the mat
    std::array<int, 2> score{};            // the match's score after it, both halves together
    bool unfinished = false;               // the half ended with the raider still across, not held
    bool playerRaided() const { return raiding == TeamSide::TeamA; }
    TeamSide defending() const { return playerRaided() ? TeamSide::TeamB : TeamSide::TeamA; }
    // The side the umpire's arm goes up for as the raid ended.
    std::optional<TeamSide> signalledFor() const {
        return umpireSignal(raiding, held, line != RaidLine::None);
    }
    const RaidPoints& pointsOf(TeamSide side) const {
        return points[static_cast<std::size_t>(side)];
    }
    // A side's points in the raid, the all-out point aside (it is its own line).
    int raidPointsOf(TeamSide side) const {
        const RaidPoints& p = pointsOf(side);
        return p.touch + p.bonus + p.tackle;
    }
};

}  // namespace kr
