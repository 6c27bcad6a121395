#include "scenes/match/MatchScene.h"

#include <set>

#include "content/Teams.h"
#include "match/GameManager.h"
#include "match/GetPlayerPrefData.h"
#include "match/PlayerSelection.h"
#include "match/RaidTimer.h"
#include "match/SaveFirstHalfData.h"
#include "match/Score.h"
#include "match/Timer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchCourt.h"
#include "scenes/match/MatchDefence.h"
#include "scenes/match/MatchHud.h"
#include "scenes/match/MatchRaid.h"
#include "scenes/match/MatchRosters.h"
#include "scenes/match/MatchTurns.h"
#include "scenes/match/MatchWiring.h"

namespace kr {

namespace {

// The two teams as the set-up stored them. Before any set-up both read
// as team 0; the computer's side then wears the next team's colours so
// the halves can be told apart.
struct Pairing {
    const Team& a;
    const Team& b;
};

Pairing storedPairing(SettingsStore& settings) {
    const int a = settings.getInt("TeamA");
    int b = settings.getInt("TeamB");
    if (b == a) b = (a + 1) % teamCount();
    return {teamAt(a), teamAt(b)};
}

// Shirt numbers of a stored squad ("Player0".."Player6" are roster
// indices); without a full squad of seven, the roster's first seven.
TeamLook lookOf(const Team& team, SettingsStore& settings, const char* squadKey) {
    TeamLook look{team.primary, team.secondary, {}};
    std::set<int> distinct;
    int index[7];
    for (int slot = 0; slot < 7; ++slot) {
        index[slot] = settings.getInt(squadKey + std::to_string(slot));
        distinct.insert(index[slot]);
    }
    const int size = static_cast<int>(team.roster.size());
    for (int slot = 0; slot < 7; ++slot) {
        const int i = distinct.size() == 7 ? index[slot] : slot;
        look.numbers[slot] = (i >= 0 && i < size) ? team.roster[i].number : slot + 1;
    }
    return look;
}

// A half's end clears the stage at once: the turn screens with their go
// controls, a celebration still playing (hiding the sequencer stops it) and
// the raid's stick, so that nothing is played or scored until the half-time
// panel or the end screen shows.
void clearStageAtHalfEnd(GameManager& manager, PlayerSelection& turns) {
    Ref<PlayerSelection> t = turns;
    for (Hook<>* end : {&manager.firstHalf, &manager.gameOver})
        end->add([t] {
            t->gameObject().setActive(false);
            t->celebrationObject->setActive(false);
            t->raiderUI->setActive(false);
            if (Transform* popUp = t->videoPlayerPopups->transform().parent())
                popUp->gameObject().setActive(false);
        });
}

}  // namespace

void buildMatchScene(Scene& scene, const MatchSettings& settings) {
    auto& prefs = scene.createObject("Player Pref Data").addComponent<GetPlayerPrefData>();
    SettingsStore& store = scene.services().settings();
    const Pairing teams = storedPairing(store);
    const TeamLook lookA = lookOf(teams.a, store, "Player");
    const TeamLook lookB = lookOf(teams.b, store, "Computer");

    // The court, the players on it and the line-ups around it. A team's
    // court players show while a turn is played and while the other team's
    // screen is up; on its own screen a team shows in its line-up.
    buildCourt(scene);
    buildLineBodies(scene);
    GameObject& gamePlayers = scene.createObject("Game Players");
    gamePlayers.setActive(false);
    GameObject& turnsObject = scene.createObject("Turns");
    MatchRosters rosters = buildRosters(scene, prefs, gamePlayers, turnsObject, lookA, lookB);

    // The HUD: scoreboard with the clock, the half, the raid's time, pause.
    const ScoreboardParts scores = buildScoreboard(scene, {teams.a.shortName, teams.a.primary},
                                                   {teams.b.shortName, teams.b.primary});
    Timer& timer = buildMatchClock(scene, settings.halfLength);
    Text& halfTitle = buildHalfTitle(scene);
    RaidTimer& raidClock = buildRaidClock(scene, settings.raidLength);
    Button& pause = buildPauseButton(scene);

    // Panels over everything: half time, the end, pause.
    GameObject& halfTimePanel =
        ui::dimmedPanel(scene, kHalfTimePanel, "Half Time", "Both teams change ends");
    auto& firstHalfData = halfTimePanel.addComponent<SaveFirstHalfData>();
    firstHalfData.teamA = scores.teamA;
    firstHalfData.teamB = scores.teamB;
    Button& next = ui::panelButton(scene, halfTimePanel, kHalfTimeNextButton, "Second Half");
    GameObject& endScreen = ui::dimmedPanel(scene, kEndScreen, "Full Time", nullptr, {560, 440});
    buildEndScreenContent(scene, endScreen, scores.teamA, scores.teamB, teams.a.name, teams.b.name);
    Button& playAgain =
        ui::panelButton(scene, endScreen, kPlayAgainButton, "Play again", -134, 250, 34);
    Button& quit = ui::panelButton(scene, endScreen, kQuitButton, "Quit", 134, 250, 34);
    GameObject& pausePanel =
        ui::dimmedPanel(scene, kPausePanel, "Paused", "The match clock is stopped");
    Button& resume = ui::panelButton(scene, pausePanel, kResumeButton, "Resume");

    GameObject& managerObject = scene.createObject("Game Manager");
    GameManager& manager = managerObject.addComponent<GameManager>();
    manager.playerSelection = turnsObject;
    manager.gamePlayers = gamePlayers;
    manager.firstHalfUI = halfTimePanel;
    manager.endScreen = endScreen;
    manager.timer = timer;
    manager.halfTitle = halfTitle;
    manager.firstHalfDataSave = firstHalfData;
    buildMatchTotals(scene, scores, manager);

    // The turns of a half, the computer's raids and the player's defence.
    MatchTurns turns = buildTurns(scene, turnsObject, prefs, rosters, gamePlayers, timer, manager,
                                  scores.teamA, scores.teamB);
    MatchDefence defence =
        buildDefence(scene, prefs, rosters, turns, scores.teamA, scores.teamB, lookB);
    MatchRaid raid =
        buildRaid(scene, prefs, rosters, turns, scores.teamA, scores.teamB, defence, lookA);

    // Wiring. The clock's time-over ends whichever half is being played,
    // unless an all-out not yet checked came first and ends it itself.
    Ref<GameManager> gm = manager;
    Ref<PlayerSelection> sequencer = turns.turns;
    timer.timeOver.add([gm, sequencer, &store] {
        const int half = store.getInt("GameHalfIndex");
        sequencer->InningOverCheck();
        if (half == 0) gm->FirstHalfActivation();
        if (half == 1) gm->SecondHalf();
    });
    clearStageAtHalfEnd(manager, turns.turns);
    Ref<SaveFirstHalfData> save = firstHalfData;
    Ref<Button> nextButton = next;
    next.onClick.add([save, nextButton] {
        nextButton->setInteractable(false);  // one press, one load of the second half
        save->SaveData();
    });
    wireTurns(turns, defence, raid, raidClock, scores.teamA, scores.teamB, manager);

    // Pause stops game time and shows its panel; Resume hides it again.
    Ref<GameObject> paused = pausePanel;
    playAgain.onClick.add([gm] { gm->RestartMatch(); });
    quit.onClick.add([gm] { gm->Quit(); });
    pause.onClick.add([gm] { gm->Pause(); });
    resume.onClick.add([gm] { gm->Resume(); });
    manager.onPause.add([paused] { paused->setActive(true); });
    manager.onResume.add([paused] { paused->setActive(false); });
}

}  // namespace kr
