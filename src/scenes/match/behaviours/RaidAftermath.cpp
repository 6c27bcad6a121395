#include "scenes/match/behaviours/RaidAftermath.h"

#include "content/Clips.h"
#include "content/Teams.h"
#include "match/GameManager.h"
#include "match/GetPlayerPrefData.h"
#include "match/PlayerInScore.h"
#include "match/PlayerSelection.h"
#include "match/Score.h"
#include "scenes/match/behaviours/UiFade.h"

namespace kr {

void RaidAftermath::onEnabled() {
    if (!loaded_) {
        loaded_ = true;
        return;
    }
    turns->showGoButtons(false);  // not even for the frame before the card shows
    aftermath_ = startRoutine("Aftermath", aftermath());
}

void RaidAftermath::RaidOver(const RaidRecord& record) {
    if (record.unfinished) return;  // no card tells a raid the half cut short
    raid = record;
}

void RaidAftermath::onDisabled() {
    // The next turn begins, with its raid still to come.
    turns->umpire->setActive(false);
    card->setActive(false);
    raid = {};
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

void RaidAftermath::showCard() {
    const GetPlayerPrefData& set = *turns->getPlayerData;
    const RaidCard said =
        describeRaid(raid, teamAt(set.teamAValue).shortName, teamAt(set.teamBValue).shortName);
    headline->setText(said.headline);
    points->setText(said.points);
    detail->setText(said.detail);
    turns->showGoButtons(false);  // the next turn waits for the card
    card->setActive(true);
}

void RaidAftermath::SkipCard() {
    if (!card->activeInHierarchy() || (cardFade && cardFade->fadingOut())) return;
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
    const std::optional<TeamSide> side = raid.signalledFor();
    if (!side || raid.raidPointsOf(*side) <= 0) {
        turns->SkipReplay();
        return;
    }
    const GetPlayerPrefData& set = *turns->getPlayerData;
    const bool teamA = side == TeamSide::TeamA;
    const int team = teamA ? set.teamAValue : set.teamBValue;
    const RaidCard said = describeRaid(raid, "", "");
    std::vector<VideoClipRef>& clips = turns->replay.at(static_cast<std::size_t>(team)).celebration;
    clips = clips::celebrations(teamAt(team), teamA ? said.cheerA : said.cheerB);
    if (replayed)
        for (VideoClipRef& clip : clips) clip = replayed(clip);
    popUps->DoPopUps(said.popUp ? clips::popUp(*said.popUp) : nullptr);
    turns->PlayVideo();
}

}  // namespace kr
