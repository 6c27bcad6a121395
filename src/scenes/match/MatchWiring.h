#pragma once

namespace kr {

class GameManager;
class RaidTimer;
class Score;
struct MatchDefence;
struct MatchRaid;
struct MatchTurns;

// What the scene leaves to its hooks, in one place: the go controls, the
// raid clock (full at a raid's start, closing a raid when it runs out), the
// pop-ups before a celebration, the card that says how every raid ended and
// the celebration after it, and the scoreboard's numbers.
void wireTurns(MatchTurns& turns, MatchDefence& defence, MatchRaid& raid, RaidTimer& raidClock,
               Score& scoreA, Score& scoreB, GameManager& manager);

}  // namespace kr
