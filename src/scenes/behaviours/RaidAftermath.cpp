/*
 * Runs the pause between two raids. Enabling starts a routine that updates both scores, shows the
 * card and then celebrates; disabling closes the record and stores the totals the next raid is
 * measured from. A raid's points are therefore the difference between the current totals and
 * totalA_ and totalB_. Once the card has raised raidOver, told_ keeps HalfOver from raising it
 * again.
 */
#include "scenes/behaviours/RaidAftermath.h"

#include "content/Clips.h"
#include "content/Teams.h"
#include "match/GameManager.h"
#include "match/GetPlayerPrefData.h"
#include "match/PlayerInScore.h"
#include "match/PlayerSelection.h"
#include "match/Score.h"
#include "platform/animation/Animator.h"
#include "scenes/behaviours/UiFade.h"

namespace kr {

void RaidAftermath::onEnabled() {
    if (!loaded_) {
        loaded_ = true;
        return;
    }
    turns->showGoButtons(false);  // not even for the frame before the card shows
    aftermath_ = startRoutine("Aftermath", aftermath());
}

void RaidAftermath::HalfOver() {
    if (!raid.ended || told_) return;
    countPoints();
    told_ = true;
    raidOver.raise();
}

void RaidAftermath::onDisabled() {
    // Must come before the resets below, since it reads the record, told_ and the old totals.
    HalfOver();
    told_ = false;
    // The next turn begins: a fresh record, counted from the score as it stands.
    turns->umpire->setActive(false);
    card->setActive(false);
    raid = {};
    totalA_ = turns->scoreTeamA->totalScore;
    totalB_ = turns->scoreTeamB->totalScore;
}

Routine RaidAftermath::aftermath() {
    // The raider finishes its end of raid first: outs, hooks, the next turn.
    co_await nextFrame();
    turns->gamePlayers->setActive(false);
    turns->scoreTeamA->UpdateScore();
    turns->scoreTeamB->UpdateScore();
    showCard();
    co_await wait(cardTime);
    celebrate();
}

void RaidAftermath::countPoints() {
    // A total of 12 that stood at 10 when the raid began gives 2 points.
    raid.pointsA = turns->scoreTeamA->totalScore - totalA_;
    raid.pointsB = turns->scoreTeamB->totalScore - totalB_;
}

void RaidAftermath::showCard() {
    countPoints();
    const GetPlayerPrefData& set = *turns->getPlayerData;
    const RaidCard said =
        describeRaid(raid, teamAt(set.teamAValue).shortName, teamAt(set.teamBValue).shortName);
    headline->setText(said.headline);
    points->setText(said.points);
    detail->setText(said.detail);
    turns->showGoButtons(false);  // the next turn waits for the card
    card->setActive(true);
    told_ = true;
    raidOver.raise();
}

void RaidAftermath::SkipCard() {
    // A card already fading has had its celebration started, so a second tap must not start
    // another.
    if (!card->activeInHierarchy() || (cardFade && cardFade->fadingOut())) return;
    // Otherwise the routine would wake after cardTime and celebrate a second time.
    stopRoutine(aftermath_);
    celebrate();
}

void RaidAftermath::celebrate() {
    if (cardFade && card->activeInHierarchy())
        cardFade->FadeOut();  // over the celebration's first moment
    else
        card->setActive(false);
    // A half that ended meanwhile has nothing left to celebrate or check.
    if (turns->gameManager->halfEnded()) return;
    const int side = signalledSide();
    // No signal counts as 0 points, so it takes the same way out as a signalled side that gained
    // nothing.
    const int scored = side == 0 ? raid.pointsA : side == 1 ? raid.pointsB : 0;
    if (scored <= 0) {
        turns->SkipReplay();
        return;
    }
    const GetPlayerPrefData& set = *turns->getPlayerData;
    const int team = side == 0 ? set.teamAValue : set.teamBValue;
    // The team names can stay empty because only the cheers and the pop-up are read from this
    // card.
    const RaidCard said = describeRaid(raid, "", "");
    // A reference into the sequencer's own table, so the new list must be in place before
    // PlayVideo.
    std::vector<VideoClipRef>& clips = turns->replay.at(static_cast<std::size_t>(team)).celebration;
    clips = clips::celebrations(teamAt(team), side == 0 ? said.cheerA : said.cheerB);
    if (replayed)
        for (VideoClipRef& clip : clips) clip = replayed(clip);
    popUps->DoPopUps(said.popUp ? clips::popUp(*said.popUp) : nullptr);
    turns->PlayVideo();
}

int RaidAftermath::signalledSide() const {
    if (!turns->umpire->activeSelf() || turns->umpire->transform().childCount() == 0) return -1;
    const Animator* signal =
        turns->umpire->transform().child(0)->gameObject().getComponent<Animator>();
    if (!signal) return -1;
    auto gave = [signal](const char* arm) {
        // A trigger still set counts too, for a signal whose state the animator has not entered
        // yet.
        return signal->isTriggerSet(arm) || signal->currentStateName() == arm;
    };
    if (gave("Right")) return 0;
    if (gave("Left")) return 1;
    return -1;
}

}  // namespace kr
