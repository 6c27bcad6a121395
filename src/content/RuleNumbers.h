#pragma once

// The numbers kabaddi's rules give a match, read wherever the game counts
// players or raids: the squad picked in the menu, the sets of models on
// court and beside it, the out tallies, the empty raids before a
// do-or-die raid, the super raids and super tackles.
namespace kr::rules {

// A squad is seven players, and each side has seven places in every set
// of its models (court, line-up, bench, standing line, tally): a side
// with all seven out is all out.
inline constexpr int kSquad = 7;

// This many empty raids in a row put the raider out; the last of them is
// the do-or-die raid, so the one before it announces it.
inline constexpr int kEmptyRaidsOut = 3;

// A raid that touches this many defenders is a super raid.
inline constexpr int kSuperRaidTouches = 3;

// A hold that leaves the holding side with this many defenders on court or
// fewer is a super tackle.
inline constexpr int kSuperTackleDefenders = 3;

// Under League rules the bonus line counts only against this many
// defenders on court as the raid starts, or more.
inline constexpr int kBonusLineDefenders = 6;

}  // namespace kr::rules
