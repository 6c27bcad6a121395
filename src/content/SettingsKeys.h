#pragma once

#include <string>

namespace kr {

// Every key the game keeps in the settings store. Stored files and the
// page's storage hold these texts, so each stays as it is; a new key joins
// them here.

// The hand-over from the menu to the match: the teams picked (roster
// indices: the player's, the computer's), the toss (0: the player raids
// first, 1: he defends first) and each squad, "Player<slot>" and
// "Computer<slot>" holding the roster index in each slot.
inline constexpr const char* kTeamAKey = "TeamA";
inline constexpr const char* kTeamBKey = "TeamB";
inline constexpr const char* kTossKey = "TossValue";
inline constexpr const char* kPlayerSquadKey = "Player";
inline constexpr const char* kComputerSquadKey = "Computer";
inline std::string squadSlotKey(const char* squadKey, int slot) {
    return squadKey + std::to_string(slot);
}
// A team picker's key ("Team<side>Label"), zeroed as the picker starts.
inline std::string teamLabelKey(const std::string& side) {
    return "Team" + side + "Label";
}

// The match: which half is played (0 the first, 1 the second), whether a
// match scene has begun since the store was new (0 before the first), the
// player's pick of raider, and each side's first-half figures, which the
// second half, the end screen and the result add to their own.
inline constexpr const char* kHalfKey = "GameHalfIndex";
inline constexpr const char* kFreshGameKey = "Fresh Game";
inline constexpr const char* kRaiderPickKey = "TeamARaiderIndex";
struct FirstHalfKeys {
    const char* total;
    const char* tackle;
    const char* raid;
    const char* allOut;
};
inline constexpr FirstHalfKeys kFirstHalfA{"AtotalScore", "AtacklePoint", "Araid", "Aallout"};
inline constexpr FirstHalfKeys kFirstHalfB{"BtotalScore", "BtacklePoint", "Braid", "Ballout"};

// How hard the computer plays (match/Difficulty.h reads it); absent, or
// anything but -1, 0 and 1, reads as Normal.
inline constexpr const char* kDifficultyKey = "Difficulty";

// What the menu keeps of the matches played: 1 while the menu is to open
// on the toss of the next match; the squad last put together with team t,
// "LastSquad<t>Slot<s>" holding slot s's roster index plus one (0, or no
// key: nobody in that slot); the pickers' teams as the player left them,
// each team index plus one (0, or no key: none kept).
inline constexpr const char* kNextMatchKey = "NextMatch";
inline constexpr const char* kLastSquadKey = "LastSquad";
inline constexpr const char* kPickedTeamAKey = "PickedTeamA";
inline constexpr const char* kPickedTeamBKey = "PickedTeamB";

// The pause panel's switches, kept between runs: 1 once the player turned
// the sound or the vibration off, 0 (or absent) while it is on.
inline constexpr const char* kSoundOffKey = "SoundOff";
inline constexpr const char* kVibrationOffKey = "VibrationOff";

// 1 once a new player has followed a hint, which then shows no more.
inline constexpr const char* kRaidHintKey = "RaidHintFollowed";
inline constexpr const char* kDefenceHintKey = "DefenceHintFollowed";

}  // namespace kr
