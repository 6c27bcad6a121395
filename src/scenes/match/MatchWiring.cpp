#include "scenes/match/MatchWiring.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "content/RaidReplay.h"
#include "content/RuleNumbers.h"
#include "content/SettingsKeys.h"
#include "content/Sounds.h"
#include "content/Teams.h"
#include "defence/TeamADefendPlayer.h"
#include "match/EndScreenController.h"
#include "match/GameManager.h"
#include "match/GetPlayerPrefData.h"
#include "match/PlayerInScore.h"
#include "match/PlayerSelection.h"
#include "match/RaidTimer.h"
#include "match/SaveFirstHalfData.h"
#include "match/Score.h"
#include "match/Timer.h"
#include "platform/core/Device.h"
#include "platform/media/AudioMixer.h"
#include "platform/replay/ReplayShelf.h"
#include "platform/scene/ActivationRelay.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "presentation/CameraController.h"
#include "presentation/CrowdController.h"
#include "presentation/Sound.h"
#include "presentation/StadiumTourController.h"
#include "presentation/StartCrowd.h"
#include "presentation/UmpireCamera.h"
#include "raid/GamePlayPlayers.h"
#include "raid/OnCourt.h"
#include "raid/OutPlayers.h"
#include "raid/PlayerController.h"
#include "raid/RaidBook.h"
#include "raid/RaidSelection.h"
#include "raid/RaidSelectionPlayer.h"
#include "raid/RaiderIdenty.h"
#include "raid/SetOppositeRaider.h"
#include "raid/TeamBRaiderController.h"
#include "raid/TieBreakRaids.h"
#include "scenes/DeviceSettings.h"
#include "scenes/KeyHook.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchPause.h"
#include "scenes/match/MatchReportPanel.h"
#include "scenes/match/MatchRosters.h"
#include "scenes/match/MatchScene.h"
#include "scenes/match/MatchSidelines.h"
#include "scenes/match/MatchSound.h"
#include "scenes/match/MatchTuning.h"
#include "scenes/match/behaviours/BodySpacing.h"
#include "scenes/match/behaviours/ChosenRaiderMark.h"
#include "scenes/match/behaviours/ClosingIn.h"
#include "scenes/match/behaviours/ComputerRaidPath.h"
#include "scenes/match/behaviours/CrowdBed.h"
#include "scenes/match/behaviours/DoOrDieBanner.h"
#include "scenes/match/behaviours/EffectsInTurn.h"
#include "scenes/match/behaviours/EmptyRaidDots.h"
#include "scenes/match/behaviours/FirstTimeHint.h"
#include "scenes/match/behaviours/MoveReach.h"
#include "scenes/match/behaviours/OwnModelsAside.h"
#include "scenes/match/behaviours/RaidAftermath.h"
#include "scenes/match/behaviours/RaidCloser.h"
#include "scenes/match/behaviours/RaidRecorder.h"
#include "scenes/match/behaviours/RaiderShirt.h"
#include "scenes/match/behaviours/SaysWhenOut.h"
#include "scenes/match/behaviours/Veil.h"
#include "scenes/match/behaviours/WalksBackIn.h"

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

// Raid! raids with the player picked. A pick who has gone out since gives
// way to the first player still in, picked as a tap on him would: an out
// player never raids.
void pickOneWhoIsIn(const RaidSelection& lineUp, const SettingsStore& settings) {
    const int picked = settings.getInt(kRaiderPickKey);
    RaidSelectionPlayer* firstIn = nullptr;
    for (const Ref<GameObject>& model : lineUp.players) {
        auto* pick = model->getComponent<RaidSelectionPlayer>();
        if (!pick || pick->isPlayerOut) continue;
        if (pick->index == picked) return;
        if (!firstIn) firstIn = pick;
    }
    if (firstIn) firstIn->onTapped();
}

// The raids' state on screen, as the raids' records left it: each side's
// empty raids in a row, the do-or-die banner before and during such a raid, and the raider who
// waits to go marked on court (the player's once his card shows him).
void showTheRaidState(const MatchParts& parts, const SettingsStore& settings) {
    Ref<RaidBook> book = parts.turns.book;
    const MatchParts::RaidState& state = parts.raidState;
    // In a tie-break every raid must score, so no raid counts towards one.
    const bool tieBreak = parts.setUp.tieBreak;
    state.dotsA->emptyRaids = [book, tieBreak] {
        return tieBreak ? 0 : book->emptyRaidsOf(TeamSide::TeamA);
    };
    state.dotsB->emptyRaids = [book, tieBreak] {
        return tieBreak ? 0 : book->emptyRaidsOf(TeamSide::TeamB);
    };
    state.banner->playerMustScore = [book, tieBreak] {
        return tieBreak || book->emptyRaidsOf(TeamSide::TeamA) == rules::kEmptyRaidsOut - 1;
    };
    state.banner->computerMustScore = [book, tieBreak] {
        return tieBreak || book->emptyRaidsOf(TeamSide::TeamB) == rules::kEmptyRaidsOut - 1;
    };
    Ref<GameObject> choiceA = parts.rosters.raidChoice, choiceB = parts.rosters.defenceScreen;
    Ref<RaidSelection> lineUpA = parts.rosters.selectionA;
    state.markA->chosen = [choiceA, lineUpA, &settings]() -> GameObject* {
        if (!choiceA->activeInHierarchy() || !lineUpA->profileObject->activeSelf()) return nullptr;
        const int picked = settings.getInt(kRaiderPickKey);
        for (const Ref<GameObject>& model : lineUpA->players)
            if (auto* pick = model->getComponent<RaidSelectionPlayer>();
                pick && !pick->isPlayerOut && pick->index == picked)
                return model.get();
        return nullptr;
    };
    Ref<SetOppositeRaider> opposite = parts.rosters.opposite;
    state.markB->chosen = [choiceB, opposite]() -> GameObject* {
        return choiceB->activeInHierarchy() ? opposite->raider.get() : nullptr;
    };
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

// Beside the raiders' own notes, the raid clock tells the book a raid ran
// out of time, the tallies that a side went all out, and the half's end
// that a held raid is over with it.
void noteTheRaid(const MatchParts& parts) {
    Ref<RaidBook> book = parts.turns.book;
    parts.hud.raidClock->timerStop.add([book] { book->note(raidnote::TimeUp{}); });
    for (auto [tally, side] : {std::pair{parts.turns.tallyA, TeamSide::TeamA},
                               std::pair{parts.turns.tallyB, TeamSide::TeamB}})
        tally->allOut.add([book, side = side, tally = tally] {
            book->note(raidnote::AllOut{side, tally->firstOut(rules::kSquad)});
        });
    GameManager& manager = *parts.flow.manager;
    for (Hook<>* end : {&manager.firstHalf, &manager.gameOver, &manager.tieBreakCalled})
        end->add([book] { book->HalfOver(); });
}

// A new player's hints go once followed: a raid that came home from a
// touch without being held; a tap that sent a marked defender at the raider.
void followTheHints(const MatchParts& parts) {
    Ref<FirstTimeHint> raidHint = parts.cues.raidHint;
    // A held raid, or one out of time, ends with the raider still across.
    parts.turns.book->raidOver.add([raidHint](const RaidRecord& raid) {
        if (raid.playerRaided() && !raid.touched.empty() && !raid.held && !raid.timeUp &&
            !raid.unfinished)
            raidHint->Followed();
    });
    std::vector<Ref<TeamADefendPlayer>> defenders;
    for (const Ref<GameObject>& d : parts.rosters.playersA)
        defenders.emplace_back(d->getComponent<TeamADefendPlayer>());
    parts.cues.defenceHint->followed = [defenders] {
        return std::any_of(defenders.begin(), defenders.end(),
                           [](const Ref<TeamADefendPlayer>& d) { return d->isHoldPressed; });
    };
}

// Plays one of the match's effects when called: the sound `make` makes.
auto playing(const MatchParts& parts, AudioClipRef (*make)()) {
    return [effects = parts.audio.effects, make] { effects->PlaySound(sounds::kept(make)); };
}

// The same for the raid's calls, which take their turns so each is heard.
auto calling(const MatchParts& parts, AudioClipRef (*make)()) {
    return [calls = parts.audio.calls, make] { calls->Play(sounds::kept(make)); };
}

// The camera moves in as the raider crosses the line and back as the raid ends.
template <class Raider>
void followTheRaid(const MatchParts& parts, Raider& raider) {
    Ref<CameraController> camera = parts.camera.controller;
    const Vector3 in = camera->cameraHandler->transform().position() + parts.tuning.raidCameraMove;
    raider.raidStart.add([camera, in] { camera->GlideTo(in); });
    raider.raidEnd.add([camera] { camera->GlideBack(); });
}

// The umpire's signal seen close: as he signals for the player's raid just
// over, the camera cuts to him, framed beside the outcome card, and cuts
// back to the court a moment later, or as soon as the card goes. Only after
// the player's raids: the defence screen that follows waits for the card
// (its Defend! with it), where the raid choice after the computer's raid
// takes a tap on a figure at once.
void cutToTheUmpire(const MatchParts& parts, Raider& player) {
    Ref<UmpireCamera> shot = parts.camera.umpireShot;
    player.umpireSignalled.add([shot] { shot->Cut(); });
    Ref<CameraController> camera = parts.camera.controller;
    Ref<GameObject> lens = parts.camera.lens, umpire = parts.turns.sequencer->umpire;
    const float distance = parts.tuning.umpireShotDistance, aside = parts.tuning.umpireShotAside;
    shot->atStart.add([camera, lens, umpire, distance, aside] {
        const Transform& view = lens->transform();
        const Vector3 chest = umpire->transform().position() + Vector3(0, 1.1f, 0);
        const Vector3 from = chest - view.forward() * distance - view.right() * aside;
        camera->CutTo(camera->cameraHandler->transform().position() + (from - view.position()));
    });
    shot->atEnd.add([camera] { camera->ResetCamera(); });
    // The card tapped away brings the next turn's go control, and the court
    // comes back with it.
    Ref<GameObject> card = parts.turns.aftermath->card;
    card->addComponent<ActivationRelay>().changed.add([card, shot] {
        if (!card->activeSelf()) shot->CutAway();
    });
}

// The stadium tour holds the match still while it plays (the game's time
// scale at 0, as a pause holds it: no clock, wait or step of play moves),
// and gives it back as it ends, by itself or skipped by a tap anywhere,
// Space or Enter (the back key, through the pause's own key). The game sent
// to the background finds the match held already: the tour waits with it.
void tourTheStadium(const MatchParts& parts, Services& services) {
    Ref<StadiumTourController> tour = parts.tour.controller;
    if (!tour) return;
    Time* time = &services.time();  // the engine's, which outlives the scene
    Ref<GameObject> shown = tour->gameObject(), backdrop = parts.tour.backdrop;
    tour->onStart.add([time] { time->setTimeScale(0); });
    tour->onEnd.add([time, shown, backdrop] {
        time->setTimeScale(1);
        backdrop->setActive(false);
        shown->setActive(false);
    });
    shown->getComponent<Button>()->onClick.add([tour] { tour->Skip(); });
    parts.tour.skipKeys->onPressed.add([tour] { tour->Skip(); });
}

// A raid noted for its replay, from the raider crossing the line to its
// end: the raider and the other team's defenders on court.
template <class Raider>
void recordTheRaid(const MatchParts& parts, Raider& raider, bool playerRaids) {
    Ref<RaidRecorder> recorder = parts.turns.recorder;
    Ref<GameObject> figure = raider.gameObject();
    const Color raiding = (playerRaids ? parts.setUp.lookA : parts.setUp.lookB).jersey;
    const Color defending = (playerRaids ? parts.setUp.lookB : parts.setUp.lookA).jersey;
    std::vector<Ref<GameObject>> defenders =
        playerRaids ? parts.rosters.playersB : parts.rosters.playersA;
    raider.raidStart.add([recorder, figure, raiding, defending, defenders] {
        recorder->Begin(*figure, raiding, defenders, defending);
    });
    raider.raidEnd.add([recorder] { recorder->End(); });
}

// A raid heard: the umpire's whistle as the raider crosses the line, a
// slap on each defender touched, a thud as a hold lands; the crowd's
// murmur swells from the whistle to the raid's end.
template <class Raider>
void soundTheRaid(const MatchParts& parts, Raider& raider, RaidCloser& closer) {
    raider.raidStart.add(calling(parts, sounds::whistle));
    raider.playerToched.add(calling(parts, sounds::touch));
    closer.caught.add(calling(parts, sounds::hold));
    Ref<CrowdBed> bed = parts.audio.bed;
    raider.raidStart.add([bed] { bed->Swell(); });
    raider.raidEnd.add([bed] { bed->Settle(); });
}

// Cheers `crowd` (any cheer operation), waking the members it reaches.
template <class Crowd>
auto cheering(const MatchParts& parts, Ref<Crowd> crowd, void (Crowd::*cheer)()) {
    return [crowd, cheer, stands = parts.stands.crowd] {
        ((*crowd).*cheer)();
        stands->Wake();
    };
}

// The stands follow a raid: the raiding team's supporters cheer each
// touch, the holding team's a hold.
template <class Raider>
void cheerTheRaid(const MatchParts& parts, Raider& raider, RaidCloser& closer, bool playerRaids) {
    const Ref<StartCrowd>& a = parts.stands.supportersA;
    const Ref<StartCrowd>& b = parts.stands.supportersB;
    raider.playerToched.add(cheering(parts, playerRaids ? a : b, &StartCrowd::CrowdCelbration));
    closer.caught.add(cheering(parts, playerRaids ? b : a, &StartCrowd::CrowdCelbration));
}

// A raid over, as the stands take it from its record: as its card shows, a
// roar for the points it made, a groan when nobody scored; the celebration
// of the team the umpire signalled for raises its flags alone and the whole
// crowd jumps up, and both teams' flags are up again after it.
void cheerTheAftermath(const MatchParts& parts) {
    Ref<RaidAftermath> aftermath = parts.turns.aftermath;
    Ref<GameObject> card = aftermath->card;
    card->addComponent<ActivationRelay>().changed.add([card, aftermath,
                                                       roar = playing(parts, sounds::crowdCheer),
                                                       groan = playing(parts, sounds::crowdGroan)] {
        if (!card->activeSelf()) return;
        const RaidRecord& raid = aftermath->raid;
        if (raid.raidPointsOf(TeamSide::TeamA) + raid.raidPointsOf(TeamSide::TeamB) > 0)
            roar();
        else
            groan();
    });
    Ref<GameObject> celebration = parts.turns.sequencer->celebrationObject;
    Ref<CrowdController> crowd = parts.stands.crowd;
    celebration->addComponent<ActivationRelay>().changed.add(
        [celebration, aftermath, crowd,
         cheer = cheering(parts, crowd, &CrowdController::CrowdCelbration)] {
            if (!celebration->activeSelf()) return crowd->AllCrowd();
            if (aftermath->raid.signalledFor() == TeamSide::TeamA)
                crowd->CrowdForTeamA();
            else
                crowd->CrowdForTeamB();
            cheer();
        });
}

// The pause panel's sound switch: the whole game falls silent, or is
// heard again, and the caption says which.
void switchTheSound(const MatchParts& parts, Services& services) {
    Ref<Sound> effects = parts.audio.effects;
    Ref<Button> button = parts.audio.soundSwitch;
    button->onClick.add([effects, button, &services] {
        AudioMixer& mixer = services.audio();
        if (mixer.listenerVolume() > 0)
            effects->Mute();
        else
            effects->UnMute();
        keepSoundChoice(services);
        button->gameObject().getComponent<Text>()->setText(
            soundSwitchCaption(mixer.listenerVolume()));
    });
}

// The vibration switch beside it: the phone stops buzzing, or buzzes again.
void switchTheVibration(const MatchParts& parts, Services& services) {
    Ref<Button> button = parts.audio.vibrationSwitch;
    if (!button) return;  // no motor, no switch
    button->onClick.add([button, &services] {
        const bool on = !services.device().vibrationOn();
        keepVibrationOn(services, on);
        button->gameObject().getComponent<Text>()->setText(vibrationSwitchCaption(on));
    });
}

// "Save replay" keeps the match as far as it was played and says how that
// went; each time its panel opens it offers to save again.
void keepTheReplay(const MatchParts::Keep& keep, Hook<>& opens, Services& services) {
    Ref<Button> button = keep.button;
    Ref<Text> caption = keep.caption, line = keep.line;
    button->onClick.add([button, caption, line, &services] {
        const ReplayShelf::Keeping keeping = services.replays().keep();
        caption->setText(keeping.kept ? "Replay saved" : "Not saved");
        line->setText(keeping.line);
        button->setInteractable(false);
    });
    opens.add([button, caption, line] {
        caption->setText(kSaveReplayCaption);
        line->setText("");
        button->setInteractable(true);
    });
}

// A match level at full time under League rules goes on to a tie-break:
// full time's panel leads on to it, the match so far stored. In it every
// raid must score, the board counts its raids down, and once it is settled
// the match ends after that raid; the end screen says how it was won.
void settleALevelMatch(const MatchParts& parts, SettingsStore& store) {
    if (parts.setUp.rules != Rules::League) return;
    const bool tieBreak = parts.setUp.tieBreak;
    Ref<Score> a = parts.hud.scoreA, b = parts.hud.scoreB;
    if (!tieBreak)
        parts.flow.manager->tieBreakDue = [a, b, &store] {
            return store.getInt("AtotalScore") + a->totalScore ==
                   store.getInt("BtotalScore") + b->totalScore;
        };
    Ref<SaveFirstHalfData> save = parts.flow.firstHalfData;
    Ref<Button> button = parts.flow.tieBreak;
    button->onClick.add([save, button] {
        button->setInteractable(false);
        save->SaveMatchForTieBreak();
    });
    for (Raider* raider :
         std::initializer_list<Raider*>{parts.raid.raider.get(), parts.defence.raider.get()}) {
        raider->everyRaidDoOrDie = tieBreak && TieBreak::kDoOrDie;
        raider->bonusAsIfDefenders = tieBreak ? TieBreak::kBonusDefenders : 0;
    }
    Ref<TieBreakRaids> raids = parts.flow.tieBreakRaids;
    parts.turns.book->raidOver.add([raids](const RaidRecord& raid) { raids->RaidOver(raid); });
    parts.turns.sequencer->matchDecided = [raids] { return raids->decided(); };
    parts.flow.end->tieBreakWinner = [raids]() -> std::optional<TeamSide> {
        const TieBreak* settled = raids->tieBreak();
        return settled ? settled->winner() : std::nullopt;
    };
    parts.flow.end->wonHow = [raids] {
        const TieBreak* settled = raids->tieBreak();
        return settled ? settled->wonHow() : MatchWon::InNormalTime;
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
    Ref<RaidSelection> lineUpA = parts.rosters.selectionA;
    Services* services = &scene.services();
    turns.goRaid->onClick.add([turnsRef, lineUpA, services] {
        pickOneWhoIsIn(*lineUpA, services->settings());
        turnsRef->ContinueToRaid();
    });
    turns.goDefend->onClick.add([turnsRef] { turnsRef->ContinueToDefend(); });
    // Under League rules a player brought back walks in from his seat on the
    // bench; a side all out comes back whole, on every set.
    for (const auto& [court, bench] : {std::pair{parts.rosters.courtA, parts.rosters.benchA},
                                       std::pair{parts.rosters.courtB, parts.rosters.benchB}})
        court->broughtBack.add([players = court->players, seats = bench->players](int slot) {
            const auto at = static_cast<std::size_t>(slot);
            if (auto* walk = players.at(at)->getComponent<WalksBackIn>())
                walk->Begin(seats.at(at)->transform().position());
        });
    sequencer.bringBackWhole = [a = teamSets(parts, TeamSide::TeamA),
                                b = teamSets(parts, TeamSide::TeamB)](bool teamA) {
        bringBack(teamA ? a : b, rules::kSquad);
    };

    // The raiders on court stand for the players picked for their raids.
    standFor(parts, parts.raid.shirt.get(), *parts.raid.aside, *parts.raid.picked, TeamSide::TeamA);
    standFor(parts, parts.defence.shirt.get(), *parts.defence.aside, *parts.defence.picked,
             TeamSide::TeamB);
    showTheRaidState(parts, scene.services().settings());

    // During a raid: the raid clock runs; a new player's hint goes once he
    // did what it says; a raid the rules leave open closes after a hold's
    // fall or when its time is up; the bodies keep apart until the raider is
    // held. (The player's hand, foot or dive touches as his body does through
    // MoveReach, the computer's hand through its ComputerRaidPath.)
    timeTheRaid(computer, raidClock);
    timeTheRaid(player, raidClock);
    followTheHints(parts);
    Ref<PlayerController> playerRef = player;
    closeWith(*parts.defence.closer, computer);
    closeWith(*parts.raid.closer, player);
    spaceUntilHeld(*parts.defence.spacing, computer);
    spaceUntilHeld(*parts.raid.spacing, player);
    parts.raid.closingIn->raiding = [playerRef] {
        return playerRef->isBackOnCenter && !playerRef->isCatched;
    };
    Ref<RaidCloser> computerCloser = parts.defence.closer, playerCloser = parts.raid.closer;
    noteTheRaid(parts);  // before the closers: the raid the clock closes ran out of time
    raidClock.timerStop.add([computerCloser, playerCloser] {
        computerCloser->TimeUp();
        playerCloser->TimeUp();
    });

    // The camera follows the raid in and back out; the raid is noted as it
    // goes for its replay.
    followTheRaid(parts, player);
    followTheRaid(parts, computer);
    cutToTheUmpire(parts, player);
    recordTheRaid(parts, player, true);
    recordTheRaid(parts, computer, false);

    // The raid heard as it goes: its whistle, its touches, its hold; the
    // stands cheer its touches and holds.
    soundTheRaid(parts, player, *parts.raid.closer);
    soundTheRaid(parts, computer, *parts.defence.closer);
    cheerTheRaid(parts, player, *parts.raid.closer, true);
    cheerTheRaid(parts, computer, *parts.defence.closer, false);

    // A computer raid: its raider is chosen as its screen shows; at its end
    // he steps back into the computer's line-up, and whoever it put out goes
    // to his seat at once rather than at the player's next raid.
    Ref<SetOppositeRaider> choice = parts.rosters.opposite;
    sequencer.computerRaiderWanted.add([choice] { choice->SetRaider(); });
    Ref<TeamBRaiderController> computerRef = computer;
    computer.raidEnd.add([choice, computerRef] {
        if (choice->raider) choice->ResetPosition();
        computerRef->PlayerUpdate();
    });

    // After every raid: the raid book hands the aftermath the raid's record;
    // its card says what the raid did (a tap moves on), then the celebration
    // plays (Skip ends it).
    Ref<RaidAftermath> a = aftermath;
    turns.book->raidOver.add([a](const RaidRecord& raid) { a->RaidOver(raid); });
    turns.outcomeCard->onClick.add([a] { a->SkipCard(); });
    turns.skip->onClick.add([turnsRef] { turnsRef->SkipReplay(); });

    // The stands take the raid's end: a roar or a groan, a team's celebration.
    cheerTheAftermath(parts);

    // A celebration first replays the raid.
    aftermath.replayed = [recorder = parts.turns.recorder,
                          seconds = parts.tuning.replaySeconds](const VideoClipRef& card) {
        return clips::withReplay(recorder->track(), card, seconds);
    };

    // A half's end. The clock's time-over ends whichever half is played,
    // unless an all-out not yet checked came first and ends it itself. At
    // the end the stage clears at once (the turn screens, a celebration
    // still playing, the raid's stick), so nothing more is played or scored,
    // and the board shows every point of the half.
    Ref<GameManager> gm = manager;
    SettingsStore& store = scene.services().settings();
    // The buzzer first, as the clock runs out; the umpire's whistle after it.
    parts.hud.clock->timeOver.add(calling(parts, sounds::buzzer));
    parts.hud.clock->timeOver.add([gm, turnsRef, &store] {
        const int half = store.getInt(kHalfKey);
        turnsRef->InningOverCheck();
        if (half == 0) gm->FirstHalfActivation();
        if (half == 1) gm->SecondHalf();
    });
    Ref<Score> scoreA = parts.hud.scoreA, scoreB = parts.hud.scoreB;

    // A half's end heard: the buzzer as the clock runs out, the umpire's
    // whistle as the half ends (by the clock or an all-out).
    Ref<CrowdBed> bed = parts.audio.bed;
    const std::initializer_list<Hook<>*> halfEnds = {&manager.firstHalf, &manager.gameOver,
                                                     &manager.tieBreakCalled};
    for (Hook<>* end : halfEnds) {
        end->add(calling(parts, sounds::whistle));
        end->add([bed] { bed->Settle(); });
    }
    Ref<CameraController> camera = parts.camera.controller;
    for (Hook<>* end : halfEnds)
        end->add([camera] { camera->GlideBack(); });  // a raid the clock cut short
    for (Hook<>* end : halfEnds)
        end->add([turnsRef] {
            turnsRef->gameObject().setActive(false);
            turnsRef->celebrationObject->setActive(false);
            turnsRef->raiderUI->setActive(false);
            if (Transform* popUp = turnsRef->videoPlayerPopups->transform().parent())
                popUp->gameObject().setActive(false);
        });
    for (Hook<>* end : halfEnds)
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
    for (Hook<>* start : {&manager.onEnningStart, &manager.onTieBreakStart})
        start->add([totals, numbers] {
            for (std::size_t i = 0; i < totals.size(); ++i) {
                numbers[i]->anchorMax = {1, 0.64f};  // the half's own number moves up
                totals[i]->setActive(true);
            }
        });
    settleALevelMatch(parts, store);

    // The end screen's way on, and pause.
    parts.flow.nextMatch->onClick.add([gm] { gm->NextMatch(); });
    parts.flow.playAgain->onClick.add([gm] { gm->RestartMatch(); });
    parts.flow.home->onClick.add([gm] { gm->Home(); });
    parts.flow.quit->onClick.add([gm] { gm->Quit(); });
    tourTheStadium(parts, scene.services());
    wirePause(scene, parts);
    wireMatchReport(parts);
    switchTheSound(parts, scene.services());
    switchTheVibration(parts, scene.services());
    keepTheReplay(parts.keep.onPause, manager.onPause, scene.services());
    keepTheReplay(parts.keep.atTheEnd, manager.gameOver, scene.services());

    // Every button of the match clicks as it is pressed.
    for (Button* button : scene.findComponents<Button>())
        button->onClick.add(playing(parts, sounds::buttonClick));
}

}  // namespace kr
