#pragma once

#include "scenes/match/DifficultyTuning.h"
#include "scenes/match/MatchTuning.h"

namespace kr {

class Scene;

// What the match scene is built with: the lengths of a half and of a raid,
// and every number that tunes how it plays, at each difficulty (the stored
// choice picks one as the scene is made).
struct MatchSettings {
    float halfLength = 300.0f;  // seconds of game time
    float raidLength = 30.0f;   // seconds of game time
    bool stadiumTour = false;   // a first half opens on the stadium tour (a person's match)
    MatchTuning tuning{};
    DifficultyLevels levels{};
};

// Builds the match scene (index 2): the objects a player sees, their fields
// and the wiring between them.
void buildMatchScene(Scene& scene, const MatchSettings& settings);

// Names of objects other code looks up.
inline constexpr const char* kHalfTimeNextButton = "Half Time Next";
inline constexpr const char* kHalfTimePanel = "Half Time Panel";
// What half time tells the player: every player out comes back for it.
inline constexpr const char* kHalfTimeLine = "Both teams start the second half with all seven";
// Full time with the scores level, when a tie-break settles the match.
inline constexpr const char* kTieBreakPanel = "Tie-break Panel";
inline constexpr const char* kTieBreakButton = "Tie-break Next";
inline constexpr const char* kTieBreakLine =
    "Level! Five raids each, every one do-or-die, then a golden raid";
inline constexpr const char* kEndScreen = "End Screen";
inline constexpr const char* kNextMatchButton = "Next Match";
inline constexpr const char* kPlayAgainButton = "Play Again";
inline constexpr const char* kHomeButton = "Home Button";
inline constexpr const char* kQuitButton = "Quit Button";
inline constexpr const char* kPausePanel = "Pause Panel";
inline constexpr const char* kResumeButton = "Resume Button";
inline constexpr const char* kSaveReplayOnPause = "Save Replay Paused";
inline constexpr const char* kSaveReplayAtTheEnd = "Save Replay Full Time";
inline constexpr const char* kSaveReplayCaption = "Save replay";
inline constexpr const char* kPauseButton = "Pause Button";
inline constexpr const char* kSoundSwitch = "Sound Switch";
inline constexpr const char* kVibrationSwitch = "Vibration Switch";
inline constexpr const char* kQuitToMenuButton = "Quit To Menu";
inline constexpr const char* kLeaveMatchPanel = "Leave Match";  // its answers: " Yes", " No"

}  // namespace kr
