#pragma once

#include <vector>

#include "match/Difficulty.h"
#include "match/Rules.h"
#include "platform/core/Ref.h"
#include "raid/TeamSide.h"
#include "scenes/match/MatchFigures.h"

namespace kr {

class BodySpacing;
class Button;
class CameraController;
class ChosenRaiderMark;
class ClosingIn;
class ComputerRaidPath;
class CrowdBed;
class CrowdController;
class UmpireCamera;
class StadiumTourController;
class DoOrDieBanner;
class EffectsInTurn;
class EndScreenController;
class EmptyRaidDots;
class FirstTimeHint;
class GameManager;
class GameObject;
class GamePlayPlayerDataBase;
class GamePlayPlayers;
class GetPlayerPrefData;
class Joystick;
class KeyHook;
class MatchReportList;
class MoveReach;
class NoticeLine;
class OutPlayers;
class OwnModelsAside;
class PlayerController;
class PlayerInScore;
class PlayerSelection;
class PopUps;
class RaidAftermath;
class RaidBook;
class RaidCloser;
class RaidRecorder;
class RaidSelection;
class RaidTimer;
class RaiderShirt;
class SaveFirstHalfData;
class SaysWhenOut;
class Score;
class Sound;
class SetOppositeRaider;
class StartCrowd;
class TeamARaiderIdenty;
class TeamBRaiderController;
class TeamBRaiderIdenty;
class Text;
class TieBreakRaids;
class Timer;
class UiRect;
class Veil;
struct DifficultyTuning;
struct MatchSettings;
struct MatchTuning;
struct Team;

// The match scene as its builders make it: each section of the scene
// fills its part in turn (set-up, court, rosters, HUD, the match's flow,
// turns, defence, raid), later sections build on earlier ones, and the
// wiring connects them all at the end. What a part holds are the objects
// and behaviours other sections or the wiring need.
struct MatchParts {
    const MatchSettings& settings;
    const MatchTuning& tuning;

    // Who plays, as the menu stored it.
    struct SetUp {
        Ref<GetPlayerPrefData> prefs;
        const Team* teamA = nullptr;
        const Team* teamB = nullptr;
        bool awayB = false;  // the computer's side in its away kit
        Difficulty difficulty = Difficulty::Normal;
        const DifficultyTuning* level = nullptr;  // the numbers of that difficulty
        Rules rules = Rules::Classic;
        TeamLook lookA{};
        TeamLook lookB{};
        bool tieBreak = false;                  // the scene plays a tie-break after full time
        TeamSide raidsFirst = TeamSide::TeamA;  // the side that raided first in the match
    } setUp{};

    // The objects the turns switch between: the players on court while a
    // turn is played, the sequencer's own object with the two screens.
    struct Stage {
        Ref<GameObject> gamePlayers;
        Ref<GameObject> turnsObject;
        Ref<GameObject> onCourtA;  // each team's court players
        Ref<GameObject> onCourtB;
    } stage{};

    // Every set of seven models of both teams.
    struct Rosters {
        Ref<GamePlayPlayerDataBase> database;
        Ref<GamePlayPlayers> courtA;
        Ref<GamePlayPlayers> courtB;
        std::vector<Ref<GameObject>> playersA;  // on court, slot order
        std::vector<Ref<GameObject>> playersB;
        Ref<RaidSelection> selectionA;  // the player's raid choice
        Ref<RaidSelection> selectionB;  // the computer raider's preview
        Ref<GameObject> raidChoice;     // the two screens, with their line-ups
        Ref<GameObject> defenceScreen;
        Ref<SetOppositeRaider> opposite;
        Ref<OutPlayers> benchA;
        Ref<OutPlayers> benchB;
        Ref<OutPlayers> standingB;
        Ref<NoticeLine> outNotice;              // "... is out for the rest of the half"
        std::vector<Ref<SaysWhenOut>> outSays;  // on team A's line-up models
    } rosters{};

    // The rig the camera hangs from, and what moves it.
    struct CameraRig {
        Ref<CameraController> controller;
        Ref<GameObject> lens;  // the main camera, under the rig
        Ref<UmpireCamera> umpireShot;
    } camera{};

    // The stands and their crowd.
    struct Stands {
        Ref<CrowdController> crowd;  // all of it, and which team's flags show
        Ref<StartCrowd> supportersA;
        Ref<StartCrowd> supportersB;
    } stands{};

    // The scoreboard with its clocks, and the pause control.
    struct Hud {
        Ref<Score> scoreA;
        Ref<Score> scoreB;
        Ref<UiRect> numberA;  // the board numbers, which make room for the match totals
        Ref<UiRect> numberB;
        std::vector<Ref<GameObject>> matchTotals;  // shown in the second half
        Ref<Timer> clock;
        Ref<Text> raidsLeft;  // in the place of its figures during a tie-break
        Ref<Text> halfTitle;
        Ref<RaidTimer> raidClock;
        Ref<Button> pause;
    } hud{};

    // The match's controller and the panels a half's end and a pause show.
    struct Flow {
        Ref<GameManager> manager;
        Ref<SaveFirstHalfData> firstHalfData;
        Ref<Button> secondHalf;
        Ref<Button> tieBreak;  // on the panel full time shows when a tie-break is due
        Ref<TieBreakRaids> tieBreakRaids;
        Ref<EndScreenController> end;
        Ref<Button> nextMatch;
        Ref<Button> playAgain;
        Ref<Button> home;
        Ref<Button> quit;
        Ref<GameObject> pausePanel;
        Ref<Button> resume;
        Ref<Button> quitToMenu;
        Ref<GameObject> leavePanel;  // "Leave the match?", asked before leaving
        Ref<Button> leave;
        Ref<Button> stay;
        Ref<KeyHook> backKey;  // Escape, the phone's back
    } flow{};

    // The end screen's Match report: its button, and the list over the
    // end screen with its way back.
    struct Report {
        Ref<Button> open;
        Ref<GameObject> panel;
        Ref<MatchReportList> list;
        Ref<Button> close;
    } report{};

    // The turns of a half: the sequencer and what it shows between raids.
    struct Turns {
        Ref<PlayerSelection> sequencer;
        Ref<PlayerInScore> tallyA;
        Ref<PlayerInScore> tallyB;
        Ref<GameObject> umpire;
        Ref<GameObject> raiderUI;
        Ref<GameObject> playerRaid;    // the objects of the player's raid
        Ref<GameObject> playerDefend;  // the objects of the player's defence
        Ref<Button> goRaid;
        Ref<Button> goDefend;
        Ref<Button> skip;
        Ref<RaidAftermath> aftermath;
        Ref<Button> outcomeCard;     // a tap on it moves on
        Ref<RaidRecorder> recorder;  // each raid's players, for its replay
        Ref<RaidBook> book;          // each raid's record, as it goes
    } turns{};

    // The computer's raid, with the player's defence.
    struct Defence {
        Ref<TeamBRaiderController> raider;
        Ref<RaidCloser> closer;
        Ref<TeamBRaiderIdenty> picked;
        Ref<RaiderShirt> shirt;
        Ref<OwnModelsAside> aside;
        Ref<BodySpacing> spacing;    // the raider and the player's defenders
        Ref<ComputerRaidPath> path;  // its walk, with its hand touches
    } defence{};

    // The player's raid, with the computer's defence.
    struct Raid {
        Ref<PlayerController> raider;
        Ref<RaidCloser> closer;
        Ref<TeamARaiderIdenty> picked;
        Ref<RaiderShirt> shirt;
        Ref<OwnModelsAside> aside;
        Ref<MoveReach> reach;  // what the raider's hand, foot or dive reaches
        Ref<Joystick> stick;
        Ref<BodySpacing> spacing;  // the raider and the computer's defenders
        Ref<ClosingIn> closingIn;  // the defenders coming for a raider who stays or goes deep
    } raid{};

    // What helps the player read the match: the shade the turns fade
    // through (over the court and the turn screens, under the HUD, the card
    // and the celebration), a new player's hints for his raid and defence.
    struct Cues {
        Ref<Veil> veil;
        Ref<FirstTimeHint> raidHint;
        Ref<FirstTimeHint> defenceHint;
    } cues{};

    // The raids' state as the screen shows it: each team's empty raids in a
    // row, the do-or-die banner, the raider waiting to go marked on court.
    struct RaidState {
        Ref<EmptyRaidDots> dotsA;
        Ref<EmptyRaidDots> dotsB;
        Ref<DoOrDieBanner> banner;
        Ref<ChosenRaiderMark> markA;
        Ref<ChosenRaiderMark> markB;
    } raidState{};

    // What the match sounds like.
    struct Audio {
        Ref<Sound> effects;  // plays each effect once; mutes the game
        Ref<EffectsInTurn>
            calls;          // the raid's whistles, touches, holds and the buzzer, one at a time
        Ref<CrowdBed> bed;  // the crowd's murmur under the match
        Ref<Button> soundSwitch;      // on the pause panel: off, on again
        Ref<Button> vibrationSwitch;  // beside it: the phone's buzz off, on again
    } audio{};

    // Saving the match as a replay, from the pause panel and the end screen.
    struct Keep {
        Ref<Button> button;
        Ref<Text> caption;
        Ref<Text> line;  // how the saving went
    };
    struct Keeping {
        Keep onPause;
        Keep atTheEnd;
    } keep{};

    // The stadium tour that opens a first half, when the settings ask for it.
    struct Tour {
        Ref<StadiumTourController> controller;  // empty: no tour
        Ref<KeyHook> skipKeys;                  // Space and Enter
        Ref<GameObject> backdrop;               // the bands, and the screens under them hidden
    } tour{};
};

}  // namespace kr
