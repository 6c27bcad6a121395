#include "scenes/match/MatchWiring.h"
#include "raid/OutPlayers.h"

#include <algorithm>

#include "content/Teams.h"
#include "defence/TeamADefendPlayer.h"
#include "match/GameManager.h"
#include "match/GetPlayerPrefData.h"
#include "match/PlayerInScore.h"
#include "match/PlayerSelection.h"
#include "match/RaidTimer.h"
#include "match/SaveFirstHalfData.h"
#include "match/Score.h"
#include "match/Timer.h"
#include "platform/scene/ActivationRelay.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"
#include "raid/PlayerController.h"
#include "raid/RaiderIdenty.h"
#include "raid/SetOppositeRaider.h"
#include "raid/TeamBRaiderController.h"
#include "scenes/behaviours/BodySpacing.h"
#include "scenes/behaviours/FirstTimeHint.h"
#include "scenes/behaviours/MoveReach.h"
#include "scenes/behaviours/OwnModelsAside.h"
#include "scenes/behaviours/RaidAftermath.h"
#include "scenes/behaviours/RaidCloser.h"
#include "scenes/behaviours/RaiderShirt.h"
#include "scenes/behaviours/SaysWhenOut.h"
#include "scenes/behaviours/Veil.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchRosters.h"
#include "scenes/match/MatchSidelines.h"

namespace kr {

namespace {

// Who stands on court when, so each player shows as one model. While a
// turn is played both teams' court players stand in their halves. A team's
// screen shows its own line-up instead of its court players and seats its
// out players itself, so its bench steps away; the other team's court
// players stand in their half meanwhile.
void followTheScreens(const MatchParts& parts) {
    Ref<GameObject> play = parts.stage.gamePlayers;
    Ref<GameObject> screenA = parts.rosters.raidChoice, screenB = parts.rosters.defenceScreen;
    Ref<GameObject> courtA = parts.stage.onCourtA, courtB = parts.stage.onCourtB;
    Ref<GameObject> benchA = parts.rosters.benchA->gameObject();
    Ref<GameObject> benchB = parts.rosters.benchB->gameObject();
    auto refresh = [=] {
        const bool playing = play->activeInHierarchy();
        const bool pickingA = screenA->activeInHierarchy();
        const bool pickingB = screenB->activeInHierarchy();
        courtA->setActive((playing || pickingB) && !pickingA);
        courtB->setActive((playing || pickingA) && !pickingB);
        benchA->setActive(!pickingA);
        benchB->setActive(!pickingB);
    };
    for (const Ref<GameObject>& source : {play, screenA, screenB})
        source->addComponent<ActivationRelay>().changed.add(refresh);
    refresh();
}

// The screen fades through the veil: each cut between the court and the
// turn screens, and a celebration's end, darkens it for a moment; it stays
// dim while the card, a pop-up or a celebration is up in front of it.
void fadeTheCuts(const MatchParts& parts) {
    Ref<Veil> veil = parts.cues.veil;
    const PlayerSelection& turns = *parts.turns.sequencer;
    Ref<GameObject> card = parts.turns.outcomeCard->gameObject();
    Ref<GameObject> celebration = turns.celebrationObject;
    Transform* panel = turns.videoPlayerPopups->transform().parent();  // the pop-up's own panel
    Ref<GameObject> popUp = panel ? &panel->gameObject() : nullptr;
    veil->dimmed = [card, celebration, popUp] {
        return card->activeInHierarchy() || celebration->activeInHierarchy() ||
               (popUp && popUp->activeInHierarchy());
    };
    for (const Ref<GameObject>& cut : {parts.stage.gamePlayers, parts.rosters.raidChoice,
                                       parts.rosters.defenceScreen, celebration})
        cut->addComponent<ActivationRelay>().changed.add([veil] { veil->Cut(); });
}

// A raider on court stands for one player: his shirt shows that player's
// number, and that player's other models step out of sight meanwhile.
template <class Identity>
void standFor(const MatchParts& parts, RaiderShirt* shirt, OwnModelsAside& aside,
              Identity& identity, TeamSide side) {
    Ref<GetPlayerPrefData> set = parts.setUp.prefs;
    Ref<Identity> picked = identity;
    const bool teamA = side == TeamSide::TeamA;
    if (shirt)
        shirt->shirtNumber = [set, picked, teamA] {
            return shirtNumber(teamA ? set->teamAValue : set->teamBValue, picked->index);
        };
    aside.player = [picked] { return picked->index; };
    aside.otherModelsOf = courtAndBenchModels(parts, side);
}

// The raid clock runs from a raid's start to its end.
template <class Raider>
void timeTheRaid(Raider& raider, RaidTimer& raidClock) {
    Ref<RaidTimer> clock = raidClock;
    raider.raidStart.add([clock] { clock->Reset(); });
    raider.raidEnd.add([clock] { clock->IsTimerStart(false); });
}

// A raid the rules leave open is closed by its closer: after a hold's fall,
// or when the raid clock runs out.
template <class Raider>
void closeWith(RaidCloser& closer, Raider& raider) {
    Ref<Raider> r = raider;
    closer.isCaught = [r] { return r->isCatched; };
    closer.completeRaid = [r] { r->RaidComplete(); };
}

// The raider keeps his distance from the defenders until he is held.
template <class Raider>
void spaceUntilHeld(BodySpacing& spacing, Raider& raider) {
    Ref<Raider> r = raider;
    spacing.raiderHeld = [r] { return r->isCatched; };
}

// What each raider tells the aftermath's record as its raid goes.
template <class Raider>
void tellTheAftermath(Raider& raider, RaidAftermath& aftermath, bool playerRaids) {
    Ref<RaidAftermath> a = aftermath;
    Ref<Raider> r = raider;
    raider.playerToched.add([a] { ++a->raid.touches; });
    raider.bonusTaken.add([a] { a->raid.bonus = true; });
    raider.superTackle.add([a] { a->raid.superTackle = true; });
    raider.raidEnd.add([a, r, playerRaids] {
        a->raid.playerRaided = playerRaids;
        a->raid.held = r->isCatched;
    });
}

// A new player's hints go once followed: a raid that came home from a
// touch without being held; a tap that sent a marked defender at the raider.
void followTheHints(const MatchParts& parts) {
    Ref<FirstTimeHint> raidHint = parts.cues.raidHint;
    Ref<PlayerController> raider = parts.raid.raider;
    // A held raid, or one out of time, ends with the raider still across.
    raider->raidEnd.add([raidHint, raider] {
        if (raider->touchedPlayersList > 0 && !raider->isBackOnCenter) raidHint->Followed();
    });
    std::vector<Ref<TeamADefendPlayer>> defenders;
    for (const Ref<GameObject>& d : parts.rosters.playersA)
        defenders.emplace_back(d->getComponent<TeamADefendPlayer>());
    parts.cues.defenceHint->followed = [defenders] {
        return std::any_of(defenders.begin(), defenders.end(),
                           [](const Ref<TeamADefendPlayer>& d) { return d->isHoldPressed; });
    };
}

}  // namespace

void wireMatch(Scene& scene, MatchParts& parts) {
    const MatchParts::Turns& turns = parts.turns;
    PlayerSelection& sequencer = *turns.sequencer;
    PlayerController& player = *parts.raid.raider;
    TeamBRaiderController& computer = *parts.defence.raider;
    RaidTimer& raidClock = *parts.hud.raidClock;
    RaidAftermath& aftermath = *turns.aftermath;
    GameManager& manager = *parts.flow.manager;

    // Before a turn: each team on court or in its line-up as the screens
    // change, fading through the veil; the player's out players say so when
    // tapped; the go controls start the turn.
    followTheScreens(parts);
    fadeTheCuts(parts);
    Ref<GetPlayerPrefData> set = parts.setUp.prefs;
    for (const Ref<SaysWhenOut>& says : parts.rosters.outSays)
        says->isOutLine = [set](int index) { return isOutLine(*set, index); };
    Ref<PlayerSelection> turnsRef = sequencer;
    turns.goRaid->onClick.add([turnsRef] { turnsRef->ContinueToRaid(); });
    turns.goDefend->onClick.add([turnsRef] { turnsRef->ContinueToDefend(); });

    // The raiders on court stand for the players picked for their raids.
    standFor(parts, parts.raid.shirt.get(), *parts.raid.aside, *parts.raid.picked, TeamSide::TeamA);
    standFor(parts, parts.defence.shirt.get(), *parts.defence.aside, *parts.defence.picked,
             TeamSide::TeamB);

    // During a raid: the raid clock runs; a new player's hint goes once he
    // did what it says; the player's hand, foot or dive touches as his body
    // does, but not once he is held; a raid the rules leave open closes
    // after a hold's fall or when its time is up; the bodies keep apart
    // until the raider is held.
    timeTheRaid(computer, raidClock);
    timeTheRaid(player, raidClock);
    followTheHints(parts);
    Ref<PlayerController> playerRef = player;
    parts.raid.reach->touched = [playerRef](const Contact& c) { playerRef->onContactBegin(c); };
    parts.raid.reach->held = [playerRef] { return playerRef->isCatched; };
    closeWith(*parts.defence.closer, computer);
    closeWith(*parts.raid.closer, player);
    spaceUntilHeld(*parts.defence.spacing, computer);
    spaceUntilHeld(*parts.raid.spacing, player);
    Ref<RaidCloser> computerCloser = parts.defence.closer, playerCloser = parts.raid.closer;
    raidClock.timerStop.add([computerCloser, playerCloser] {
        computerCloser->TimeUp();
        playerCloser->TimeUp();
    });

    // A computer raid's end: its raider steps back into the computer's
    // line-up, and whoever it put out goes to his seat at once rather than
    // at the player's next raid.
    Ref<SetOppositeRaider> choice = parts.rosters.opposite;
    Ref<TeamBRaiderController> computerRef = computer;
    computer.raidEnd.add([choice, computerRef] {
        if (choice->raider) choice->ResetPosition();
        computerRef->PlayerUpdate();
    });

    // After every raid: the raiders, the raid clock and the tallies tell the
    // aftermath what the raid did; its card says so (a tap moves on), then
    // the celebration plays (Skip ends it).
    tellTheAftermath(player, aftermath, true);
    tellTheAftermath(computer, aftermath, false);
    Ref<RaidAftermath> a = aftermath;
    player.doOrDieRaid.add([a] { a->raid.doOrDie = true; });
    raidClock.timerStop.add([a] { a->raid.timeUp = true; });
    turns.tallyA->allOut.add([a] { a->raid.allOutA = true; });
    turns.tallyB->allOut.add([a] { a->raid.allOutB = true; });
    turns.outcomeCard->onClick.add([a] { a->SkipCard(); });
    turns.skip->onClick.add([turnsRef] { turnsRef->SkipReplay(); });

    // A half's end. The clock's time-over ends whichever half is played,
    // unless an all-out not yet checked came first and ends it itself. At
    // the end the stage clears at once (the turn screens, a celebration
    // still playing, the raid's stick), so nothing more is played or scored,
    // and the board shows every point of the half.
    Ref<GameManager> gm = manager;
    SettingsStore& store = scene.services().settings();
    parts.hud.clock->timeOver.add([gm, turnsRef, &store] {
        const int half = store.getInt("GameHalfIndex");
        turnsRef->InningOverCheck();
        if (half == 0) gm->FirstHalfActivation();
        if (half == 1) gm->SecondHalf();
    });
    Ref<Score> scoreA = parts.hud.scoreA, scoreB = parts.hud.scoreB;
    for (Hook<>* end : {&manager.firstHalf, &manager.gameOver})
        end->add([turnsRef] {
            turnsRef->gameObject().setActive(false);
            turnsRef->celebrationObject->setActive(false);
            turnsRef->raiderUI->setActive(false);
            if (Transform* popUp = turnsRef->videoPlayerPopups->transform().parent())
                popUp->gameObject().setActive(false);
        });
    for (Hook<>* end : {&manager.firstHalf, &manager.gameOver})
        end->add([scoreA, scoreB] {
            scoreA->UpdateScore();
            scoreB->UpdateScore();
        });

    // Half time: one press stores both scores and loads the second half,
    // whose board shows the match's totals beside the half's own.
    Ref<SaveFirstHalfData> save = parts.flow.firstHalfData;
    Ref<Button> secondHalf = parts.flow.secondHalf;
    secondHalf->onClick.add([save, secondHalf] {
        secondHalf->setInteractable(false);
        save->SaveData();
    });
    std::vector<Ref<GameObject>> totals = parts.hud.matchTotals;
    std::vector<Ref<UiRect>> numbers = {parts.hud.numberA, parts.hud.numberB};
    manager.onEnningStart.add([totals, numbers] {
        for (std::size_t i = 0; i < totals.size(); ++i) {
            numbers[i]->anchorMax = {1, 0.64f};  // the half's own number moves up
            totals[i]->setActive(true);
        }
    });

    // The end screen's way on, and pause.
    parts.flow.nextMatch->onClick.add([gm] { gm->NextMatch(); });
    parts.flow.playAgain->onClick.add([gm] { gm->RestartMatch(); });
    parts.flow.home->onClick.add([gm] { gm->Home(); });
    parts.flow.quit->onClick.add([gm] { gm->Quit(); });
    parts.hud.pause->onClick.add([gm] { gm->Pause(); });
    parts.flow.resume->onClick.add([gm] { gm->Resume(); });
    Ref<GameObject> paused = parts.flow.pausePanel;
    manager.onPause.add([paused] { paused->setActive(true); });
    manager.onResume.add([paused] { paused->setActive(false); });
}

}  // namespace kr
