/*
 * Runs the turns of a match between raids. The toss picks the first turn, SetToRaid and
 * SetToDefend offer one, and the two Continue methods start play and hide this object. After a
 * raid, Replay notes which team's clips to show, and PlayVideo, which relies on that, starts the
 * celebration. Whether the celebration plays out or is skipped, it ends in InningOverCheck, which
 * may end the half. canInningCheck records that this has happened and keeps the go buttons hidden.
 */
#include "match/PlayerSelection.h"
#include "content/RuleNumbers.h"
#include "content/SettingsKeys.h"
#include "match/GameManager.h"
#include "match/GetPlayerPrefData.h"
#include "match/PlayerInScore.h"
#include "match/Score.h"
#include "match/Timer.h"

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/media/RenderTexture.h"
#include "platform/scene/Require.h"
#include "platform/scene/Services.h"
#include "platform/store/SettingsStore.h"

namespace kr {

void PlayerSelection::onBegin() {
    mainTimer->isTimerStart = true;
    if (getPlayerData->tossValue == 0) SetToRaid();
    if (getPlayerData->tossValue == 1) SetToDefend();
    celebrationPlayer = requireComponent<VideoPlayer>(firstChild(*celebrationObject));
}

void PlayerSelection::SetToRaid() {
    raiderUI->setActive(false);
    defend->setActive(false);
    raider->setActive(true);
}

void PlayerSelection::SetToDefend() {
    // With all seven of team B out there is nobody to send as raider, so the turn is only noted;
    // allOutCheck calls this again once the side is back.
    defenceWaits_ = playerInScoreB->outPlayerCount >= rules::kSquad;
    if (defenceWaits_) return;
    defend->setActive(true);
    computerRaiderWanted.raise();
    raider->setActive(false);
    raiderUI->setActive(false);
}

void PlayerSelection::ContinueToRaid() {
    // With team A all out, the selection stays as it is and no raid starts.
    if (playerInScoreA->outPlayerCount >= rules::kSquad) return;
    raiderUI->setActive(true);
    playerDefend->setActive(false);
    playerRaid->setActive(true);
    gamePlayers->setActive(true);
    gameObject().setActive(false);
}

void PlayerSelection::ContinueToDefend() {
    raiderUI->setActive(false);
    playerDefend->setActive(true);
    playerRaid->setActive(false);
    gamePlayers->setActive(true);
    gameObject().setActive(false);
}

void PlayerSelection::Replay(int index) {
    umpire->setActive(true);
    if (index == 0) {
        requireComponent<Animator>(firstChild(*umpire)).setTrigger("Right");
        tempTeam = getPlayerData->teamAValue;
    } else if (index == 1) {
        requireComponent<Animator>(firstChild(*umpire)).setTrigger("Left");
        tempTeam = getPlayerData->teamBValue;
    }
}

void PlayerSelection::PlayVideo() {
    celebration_ = startRoutine("PlayCelebrationVideo", PlayCelebrationVideo(tempTeam));
    ClearOutRenderTexture(celebrationPlayer->targetTexture);
    showGoButtons(false);
}

GameObject& PlayerSelection::popUpPanel() const {
    Transform* parent = videoPlayerPopups->transform().parent();
    if (!parent) throw MissingReference("the pop-up player has no panel around it");
    return parent->gameObject();
}

// Shows the pop-up clip if there is one, then a random celebration clip of the given team, waiting
// out each clip's length.
Routine PlayerSelection::PlayCelebrationVideo(int index) {
    popUpPanel().setActive(true);
    if (popUpClip) {
        videoPlayerPopups->setClip(popUpClip);
        co_await wait(static_cast<float>(popUpClip->length));
    } else {
        co_await wait(0);
    }
    popUpPanel().setActive(false);
    celebrationObject->setActive(true);
    celebrationPlayer->targetTexture->release();
    ClearOutRenderTexture(celebrationPlayer->targetTexture);
    const auto& clips = replay.at(static_cast<std::size_t>(index)).celebration;
    if (clips.empty()) throw EngineError("no celebration clips for team " + std::to_string(index));
    const VideoClipRef clip =
        clips[static_cast<std::size_t>(random().range(0, static_cast<int>(clips.size())))];
    celebrationPlayer->setClip(clip);
    celebrationPlayer->play();
    co_await wait(static_cast<float>(clip->length));
    // Checked before the buttons are offered, since it may set canInningCheck, on which the last
    // line depends.
    InningOverCheck();
    // Cleared so that the next celebration does not show this raid's pop-up again.
    popUpClip = nullptr;
    celebrationObject->setActive(false);
    if (!canInningCheck) showGoButtons(true);
}

void PlayerSelection::ClearOutRenderTexture(const RenderTextureRef& renderTexture) {
    RenderTargets& targets = services().renderTargets();
    // Clearing works on the active target, so the one in use is remembered and put back for
    // whatever draws next.
    const RenderTextureRef previous = targets.activeRef();
    targets.setActive(renderTexture);
    targets.clear(Color::clear());
    targets.setActive(previous);
}

// After each raid's aftermath (and as a half's clock runs out): an all-out,
// then a tie-break settled by the raid, end what is played.
void PlayerSelection::InningOverCheck() {
    // Goes first, so that a half it ends is seen by halfEnded below and SecondHalf is not called a
    // second time for the same raid.
    allOutCheck();
    if (!matchDecided || !matchDecided() || gameManager->halfEnded()) return;
    canInningCheck = true;
    showGoButtons(false);
    gameManager->SecondHalf();
}

void PlayerSelection::allOutCheck() {
    // The count alone can miss an all-out: seven out and one brought back leaves six, but
    // allOutDue holds until the whole side has returned.
    const bool aAllOut =
        playerInScoreA->outPlayerCount >= rules::kSquad || playerInScoreA->allOutDue();
    const bool bAllOut =
        playerInScoreB->outPlayerCount >= rules::kSquad || playerInScoreB->allOutDue();
    if (!aAllOut && !bAllOut) return;
    if (rules == Rules::League) {
        // The points go on, the side comes back whole and the half goes on:
        // the turn that waited for it is offered.
        Score& scoring = *(aAllOut ? scoreTeamB : scoreTeamA);
        scoring.Allout(allOutPoints(rules));
        scoring.UpdateScore();
        if (aAllOut && bringBackWhole) bringBackWhole(true);
        if (bAllOut && bringBackWhole) bringBackWhole(false);
        // Must follow the bringing back, because SetToDefend reads team B's out count again and
        // would go on waiting at seven.
        if (defenceWaits_) SetToDefend();
        return;
    }
    // Read once, before the half is ended, because ending it writes a new value under this key.
    const int half = settings().getInt(kHalfKey);
    // canInningCheck keeps a later check from giving the all-out point twice. For a stored half
    // other than 0 or 1, no point is added and no half ended here; that is left to the
    // matchDecided test in InningOverCheck.
    if (!canInningCheck && (half == 0 || half == 1)) {
        // The point goes on before the half ends, so that every score shown
        // at the half's end has it.
        if (aAllOut)
            scoreTeamB->Allout(1);
        else
            scoreTeamA->Allout(1);
        if (half == 0)
            gameManager->FirstHalfActivation();
        else
            gameManager->SecondHalf();
    }
    canInningCheck = true;
    showGoButtons(false);
}

void PlayerSelection::SkipReplay() {
    // Stopped first, so the routine cannot reach its own InningOverCheck after the one made here.
    stopRoutine(celebration_);
    celebrationObject->setActive(false);
    popUpPanel().setActive(false);
    // The buttons are shown before the check, which hides them again if the half ends; the other
    // way round they would reappear over a finished half.
    showGoButtons(true);
    InningOverCheck();
    popUpClip = nullptr;
}

void PlayerSelection::showGoButtons(bool shown) {
    for (const Ref<GameObject>& button : goButtons) button->setActive(shown);
}

}  // namespace kr
