#pragma once

namespace kr {

class Scene;

// Builds the menu scene (index 1): the start video it opens on, the teams
// page with both pickers, the how-to-play pager, the squad page, the toss
// page and the hand-over to the match. Every button clicks.
void buildMenuScene(Scene& scene);

// Names of objects other code looks up: the pages, the pickers (each
// carrying its SelectTeam) and every control a player uses.
namespace menu {
inline constexpr const char* kStartVideoPage = "Start Video Page";
inline constexpr const char* kStartVideo = "Start Video";  // the video and its player
inline constexpr const char* kStartVideoSkip = "Start Video Skip";
inline constexpr const char* kTeamsPage = "Teams Page";
inline constexpr const char* kHowToPlay = "How To Play";  // the teams page's control
inline constexpr const char* kHowToPlayPage = "How To Play Page";
inline constexpr const char* kHowToPlayVideo = "How To Play Video";  // player and pager
inline constexpr const char* kHowToPlayNext = "How To Play Next";
inline constexpr const char* kHowToPlayPrevious = "How To Play Previous";
inline constexpr const char* kHowToPlayClose = "How To Play Close";
inline constexpr const char* kReplays = "Replays";  // the teams page's control
inline constexpr const char* kReplaysPage = "Replays Page";
inline constexpr const char* kReplaysClose = "Replays Close";
inline constexpr const char* kReplaysNext = "Replays Next";
inline constexpr const char* kReplaysPrevious = "Replays Previous";
inline constexpr const char* kReplayRowPrefix = "Replay Row ";      // "Replay Row 0" ...
inline constexpr const char* kReplayWatchPrefix = "Replay Watch ";  // each row's Watch
inline constexpr const char* kSquadPage = "Squad Page";
inline constexpr const char* kTossPage = "Toss Page";
inline constexpr const char* kTeamAPicker = "Team A Picker";
inline constexpr const char* kTeamBPicker = "Team B Picker";
inline constexpr const char* kTeamANext = "Team A Next";
inline constexpr const char* kTeamAPrevious = "Team A Previous";
inline constexpr const char* kTeamBNext = "Team B Next";
inline constexpr const char* kTeamBPrevious = "Team B Previous";
inline constexpr const char* kToSquad = "To Squad";
inline constexpr const char* kSquadBack = "Squad Back";
inline constexpr const char* kSquadDone = "Squad Done";
inline constexpr const char* kSquadUndone = "Squad Undone";
inline constexpr const char* kAddPrefix = "Add ";        // "Add 0" ... for each roster entry
inline constexpr const char* kRemovePrefix = "Remove ";  // "Remove 0" ...
inline constexpr const char* kSlotPrefix = "Slot ";      // "Slot 0" ... "Slot 6"
inline constexpr const char* kTossBack = "Toss Back";
inline constexpr const char* kCallHeads = "Call Heads";
inline constexpr const char* kCallTails = "Call Tails";
inline constexpr const char* kTossGo = "Toss Go";
inline constexpr const char* kPlay = "Play";
inline constexpr const char* kQuitGamePanel = "Quit Game";  // its answers: " Yes", " No"
inline constexpr int kRosterEntries = 12;  // every team has at least twelve players
}  // namespace menu

}  // namespace kr
