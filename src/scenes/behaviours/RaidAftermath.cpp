#include "scenes/behaviours/RaidAftermath.h"

#include "content/Clips.h"
#include "content/Teams.h"
#include "match/GetPlayerPrefData.h"
#include "match/PlayerInScore.h"
#include "match/PlayerSelection.h"
#include "match/RaidTimer.h"
#include "match/Timer.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "raid/PlayerController.h"
#include "raid/TeamBRaiderController.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchDefence.h"
#include "scenes/match/MatchRaid.h"
#include "scenes/match/MatchTurns.h"

namespace kr {

void RaidAftermath::onEnabled() {
    if (!loaded_) {
        loaded_ = true;
        return;
    }
    showGoButtons(false);  // not even for the frame before the card shows
    aftermath_ = startRoutine("Aftermath", aftermath());
}

void RaidAftermath::onDisabled() {
    // The next turn begins: a fresh record, counted from the score as it stands.
    umpire->setActive(false);
    card->setActive(false);
    raid = {};
    totalA_ = scoreA->totalScore;
    totalB_ = scoreB->totalScore;
}

Routine RaidAftermath::aftermath() {
    // The raider finishes its end of raid first: outs, hooks, the next turn.
    co_await nextFrame();
    gamePlayers->setActive(false);
    scoreA->UpdateScore();
    scoreB->UpdateScore();
    showCard();
    co_await wait(cardTime);
    celebrate();
}

void RaidAftermath::showCard() {
    raid.pointsA = scoreA->totalScore - totalA_;
    raid.pointsB = scoreB->totalScore - totalB_;
    const GetPlayerPrefData& set = *turns->getPlayerData;
    const RaidCard said =
        describeRaid(raid, teamAt(set.teamAValue).shortName, teamAt(set.teamBValue).shortName);
    headline->setText(said.headline);
    points->setText(said.points);
    detail->setText(said.detail);
    showGoButtons(false);  // the next turn waits for the card
    card->setActive(true);
}

void RaidAftermath::SkipCard() {
    if (!card->activeInHierarchy()) return;
    stopRoutine(aftermath_);
    celebrate();
}

void RaidAftermath::celebrate() {
    card->setActive(false);
    // A half that ended meanwhile (its clock ran out) has nothing left to
    // celebrate or check.
    if (!turns->mainTimer->isTimerStart) return;
    const int side = signalledSide();
    const int scored = side == 0 ? raid.pointsA : side == 1 ? raid.pointsB : 0;
    if (scored <= 0) {
        turns->SkipReplay();
        return;
    }
    const GetPlayerPrefData& set = *turns->getPlayerData;
    const int team = side == 0 ? set.teamAValue : set.teamBValue;
    const RaidCard said = describeRaid(raid, "", "");
    turns->replay.at(static_cast<std::size_t>(team)).celebration =
        clips::celebrations(teamAt(team), side == 0 ? said.cheerA : said.cheerB);
    popUps->DoPopUps(said.popUp ? clips::popUp(*said.popUp) : nullptr);
    turns->PlayVideo();
}

int RaidAftermath::signalledSide() const {
    if (!umpire->activeSelf() || umpire->transform().childCount() == 0) return -1;
    const Animator* signal = umpire->transform().child(0)->gameObject().getComponent<Animator>();
    if (!signal) return -1;
    auto gave = [signal](const char* arm) {
        return signal->isTriggerSet(arm) || signal->currentStateName() == arm;
    };
    if (gave("Right")) return 0;
    if (gave("Left")) return 1;
    return -1;
}

void RaidAftermath::showGoButtons(bool shown) {
    for (const Ref<GameObject>& button : turns->goButtons) button->setActive(shown);
}

namespace {

using ui::Anchor;

Text& cardLine(Scene& scene, GameObject& card, const char* name, float y, float height, float size,
               Color color) {
    GameObject& line = ui::object(scene, name, &card, Anchor::Top, {0, y}, {600, height});
    return ui::label(line, "", size, color);
}

GameObject& buildCard(Scene& scene, RaidAftermath& aftermath) {
    GameObject& card =
        ui::object(scene, "Raid Outcome", nullptr, Anchor::Center, {0, -30}, {640, 176});
    ui::panel(card, ui::kBoard, ui::kBoardBottom, 18);
    GameObject& stripe =
        ui::object(scene, "Raid Outcome Stripe", &card, Anchor::Top, {0, 3}, {640, 6});
    stripe.addComponent<Image>().setColor(ui::kGold);
    aftermath.headline = cardLine(scene, card, "Raid Outcome Headline", 50, 52, 36, ui::kGold);
    aftermath.points = cardLine(scene, card, "Raid Outcome Points", 102, 40, 28, Color::white());
    aftermath.detail = cardLine(scene, card, "Raid Outcome Detail", 142, 30, 20, ui::kSoft);
    Ref<RaidAftermath> skip = aftermath;
    card.addComponent<Button>().onClick.add([skip] { skip->SkipCard(); });
    card.setActive(false);
    return card;
}

// What each raider tells the record as its raid goes.
template <class Raider>
void listen(Raider& raider, RaidAftermath& aftermath, bool playerRaids) {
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

}  // namespace

RaidAftermath& addRaidAftermath(MatchTurns& turns, MatchDefence& defence, MatchRaid& raid,
                                RaidTimer& raidClock, Score& scoreA, Score& scoreB) {
    Scene& scene = turns.turns.gameObject().scene();
    auto& aftermath = turns.turns.gameObject().addComponent<RaidAftermath>();
    aftermath.turns = turns.turns;
    aftermath.popUps = turns.popUps;
    aftermath.umpire = turns.umpire;
    aftermath.gamePlayers = turns.turns.gamePlayers;
    aftermath.scoreA = scoreA;
    aftermath.scoreB = scoreB;
    aftermath.card = buildCard(scene, aftermath);

    listen(raid.raider, aftermath, true);
    listen(defence.raider, aftermath, false);
    Ref<RaidAftermath> a = aftermath;
    raid.raider.doOrDieRaid.add([a] { a->raid.doOrDie = true; });
    raidClock.timerStop.add([a] { a->raid.timeUp = true; });
    turns.tallyA.allOut.add([a] { a->raid.allOutA = true; });
    turns.tallyB.allOut.add([a] { a->raid.allOutB = true; });
    return aftermath;
}

}  // namespace kr
