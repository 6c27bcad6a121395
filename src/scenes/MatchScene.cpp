/*
 * Builds the match scene: first the objects, then the wiring between them. Small builders each
 * create one piece and return the component that later steps need, and buildMatchScene hands these
 * to the GameManager. After that, control passes through hooks: the manager's start hooks run the
 * clock, the clock's time-over ends the current half, and the half-time button calls SaveData.
 */
#include "scenes/MatchScene.h"

#include "match/GameManager.h"
#include "match/GetPlayerPrefData.h"
#include "match/RaidTimer.h"
#include "match/SaveFirstHalfData.h"
#include "match/Score.h"
#include "match/Timer.h"
#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kr {

namespace {

Text& addText(Scene& scene, const std::string& name, const char* shown,
              GameObject* parent = nullptr) {
    return scene.createObject(name, parent).addComponent<Text>(shown);
}

struct Scoreboard {
    Score& teamA;
    Score& teamB;
};

// The keeper object carries the Score and is also the parent of its number, which Score reaches
// through scoreT.
Score& buildTeamScore(Scene& scene, GameObject& board, const char* team) {
    GameObject& keeper = scene.createObject(std::string(team) + " Score", &board);
    Score& score = keeper.addComponent<Score>();
    score.scoreT = addText(scene, std::string(team) + " Score Number", "0", &keeper);
    return score;
}

Scoreboard buildScoreboard(Scene& scene) {
    GameObject& board = scene.createObject("Scoreboard");
    Score& a = buildTeamScore(scene, board, "Team A");
    Score& b = buildTeamScore(scene, board, "Team B");
    return {a, b};
}

Timer& buildMatchClock(Scene& scene, float halfLength) {
    GameObject& clock = scene.createObject("Match Clock");
    Timer& timer = clock.addComponent<Timer>();
    timer.timerDuration = halfLength;
    timer.minute = addText(scene, "Minutes", "", &clock);
    timer.second = addText(scene, "Seconds", "", &clock);
    return timer;
}

RaidTimer& buildRaidClock(Scene& scene, float raidLength) {
    GameObject& clock = scene.createObject("Raid Clock");
    RaidTimer& raidTimer = clock.addComponent<RaidTimer>();
    raidTimer.raidTime = raidLength;
    raidTimer.raidLine =
        scene.createObject("Raid Bar", &clock).addComponent<Image>(Sprite{"Raid Bar"});
    return raidTimer;
}

// Panels start inactive, so one stays hidden until something activates it; children can still be
// added meanwhile.
GameObject& buildPanel(Scene& scene, const char* name) {
    GameObject& panel = scene.createObject(name);
    panel.setActive(false);
    return panel;
}

}  // namespace

void buildMatchScene(Scene& scene, const MatchSettings& settings) {
    scene.createObject("Player Pref Data").addComponent<GetPlayerPrefData>();

    GameObject& gamePlayers = scene.createObject("Game Players");
    const Scoreboard scores = buildScoreboard(scene);
    Timer& timer = buildMatchClock(scene, settings.halfLength);
    buildRaidClock(scene, settings.raidLength);
    Text& halfTitle = addText(scene, "Half Title", "1st Half");

    GameObject& halfTimePanel = buildPanel(scene, kHalfTimePanel);
    // Lives on the half-time panel itself and refers to both Score components, so the scoreboard
    // has to be built before it.
    auto& firstHalfData = halfTimePanel.addComponent<SaveFirstHalfData>();
    firstHalfData.teamA = scores.teamA;
    firstHalfData.teamB = scores.teamB;
    auto& next = scene.createObject(kHalfTimeNextButton, &halfTimePanel).addComponent<Button>();
    GameObject& endScreen = buildPanel(scene, kEndScreen);

    GameObject& managerObject = scene.createObject("Game Manager");
    GameManager& manager = managerObject.addComponent<GameManager>();
    manager.gamePlayers = gamePlayers;
    manager.firstHalfUI = halfTimePanel;
    manager.endScreen = endScreen;
    manager.timer = timer;
    manager.halfTitle = halfTitle;
    manager.firstHalfDataSave = firstHalfData;

    // Wiring. The clock's time-over ends whichever half is being played.
    Engine& engine = scene.engine();
    // The handlers run long after this function has returned, so they hold Ref copies instead of
    // its local references. The engine is captured by reference and must outlive the hook.
    Ref<GameManager> gm = manager;
    Ref<Timer> clock = timer;
    timer.timeOver.add([gm, &engine] {
        // Read once for both tests: if FirstHalfActivation moves the stored index from 0 to 1, the
        // second test still sees 0 and the second half does not end in the same call. With any
        // other value nothing happens.
        const int half = engine.settings().getInt("GameHalfIndex");
        if (half == 0) gm->FirstHalfActivation();
        if (half == 1) gm->SecondHalf();
    });
    Ref<SaveFirstHalfData> save = firstHalfData;
    next.onClick.add([save] { save->SaveData(); });
    // Until turns exist, every half starts its clock with the scene.
    for (Hook<>* start : {&manager.onFreshStart, &manager.onNewGame, &manager.onEnningStart})
        start->add([clock] { clock->StartTheTimer(); });
}

}  // namespace kr
