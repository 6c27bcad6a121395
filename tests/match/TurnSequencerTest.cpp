/*
 * Drives the turn sequencer through its public calls and checks which screens, players and hooks
 * respond. The tests follow a turn: the toss decides who opens, a continue call hands over to a
 * raid or a defence, and Replay with PlayVideo shows the umpire, an optional pop-up and the
 * celebration. InningOverCheck then gives the all-out point and ends the half or the match. Time
 * matters for the videos alone, so most tests check right after the call, without running further
 * frames.
 */
#include <gtest/gtest.h>

#include "tests/match/TurnFixture.h"

namespace kr::test {
namespace {

using TurnSequencerTest = TurnFixture;

TEST_F(TurnSequencerTest, TossZeroOpensWithThePlayersRaidChoice) {
    start(0);
    EXPECT_TRUE(raider->activeSelf());
    EXPECT_FALSE(defend->activeSelf());
    EXPECT_FALSE(raiderUI->activeSelf());
    EXPECT_TRUE(manager->timer->isTimerStart);
    EXPECT_FALSE(opposite->raider);
}

TEST_F(TurnSequencerTest, TossOneOpensWithTheComputersChosenRaiderInBothHalves) {
    // Each pass builds a new scene, and the fixture's pointers then refer to that one.
    for (int half : {0, 1}) {
        start(1, half);
        EXPECT_TRUE(defend->activeSelf());
        EXPECT_FALSE(raider->activeSelf());
        EXPECT_TRUE(opposite->raider) << "half " << half;
    }
}

TEST_F(TurnSequencerTest, NoComputerRaidOnceTeamBIsAllOut) {
    start(0);
    // Seven is the whole side, so no raider is left for the computer and SetToDefend falls back to
    // the player's raid choice.
    tallyB->UnActivePlayer(7);
    turns->SetToDefend();
    EXPECT_TRUE(raider->activeSelf());
    EXPECT_FALSE(defend->activeSelf());
    EXPECT_FALSE(opposite->raider);
}

TEST_F(TurnSequencerTest, ContinuingToRaidNeedsAPlayerLeftButDefendingDoesNot) {
    start(0);
    tallyA->UnActivePlayer(7);
    turns->ContinueToRaid();
    // The sequencer switches its own object off when it hands over. Still being active here means
    // the raid was refused.
    EXPECT_TRUE(turns->gameObject().activeSelf());
    EXPECT_FALSE(playerRaid->activeSelf());
    turns->ContinueToDefend();
    EXPECT_FALSE(turns->gameObject().activeSelf());
    EXPECT_TRUE(playerDefend->activeSelf());
    EXPECT_FALSE(playerRaid->activeSelf());
    EXPECT_TRUE(gamePlayers->activeSelf());
}

TEST_F(TurnSequencerTest, ContinueToRaidHandsOverToThePlayersRaid) {
    start(0);
    // Switched on beforehand so that the check below can see the hand-over switch it off.
    playerDefend->setActive(true);
    turns->ContinueToRaid();
    EXPECT_TRUE(raiderUI->activeSelf());
    EXPECT_FALSE(playerDefend->activeSelf());
    EXPECT_TRUE(playerRaid->activeSelf());
    EXPECT_TRUE(gamePlayers->activeSelf());
    EXPECT_FALSE(turns->gameObject().activeSelf());
}

TEST_F(TurnSequencerTest, TheUmpireSignalsForTheSideNamed) {
    start(0);
    // 2 names neither side: the umpire appears, but no signal is set and tempTeam keeps its value.
    // 1 signals left for team B and 0 right for team A.
    turns->Replay(2);
    EXPECT_TRUE(umpire->activeSelf());
    EXPECT_FALSE(umpireAnim->isTriggerSet("Left") || umpireAnim->isTriggerSet("Right"));
    EXPECT_EQ(turns->tempTeam, 0);
    turns->Replay(1);
    EXPECT_TRUE(umpireAnim->isTriggerSet("Left"));
    EXPECT_EQ(turns->tempTeam, kTeamB);
    turns->Replay(0);
    EXPECT_TRUE(umpireAnim->isTriggerSet("Right"));
    EXPECT_EQ(turns->tempTeam, kTeamA);
}

TEST_F(TurnSequencerTest, WithoutAPopUpThePanelShowsForOneFrameThenTheCelebrationPlays) {
    start(0);
    // Replay comes before PlayVideo because it records the team in tempTeam, which decides whose
    // celebration clip plays.
    turns->Replay(1);
    turns->PlayVideo();
    EXPECT_TRUE(popUp->activeSelf());
    EXPECT_EQ(goPattern(), "00");
    frames(1);
    EXPECT_FALSE(popUp->activeSelf());
    EXPECT_TRUE(celebration->activeSelf());
    EXPECT_TRUE(celebrationPlayer->isPlaying());
    EXPECT_EQ(celebrationPlayer->clip->name, "Cheer " + std::to_string(kTeamB));
    // The clip lasts 2.0 seconds, so this runs about three frames past its end.
    seconds(2.05);
    EXPECT_FALSE(celebration->activeSelf());
    EXPECT_EQ(goPattern(), "11");
}

TEST_F(TurnSequencerTest, APopUpPlaysFirstForItsLength) {
    start(0);
    turns->popUpClip = clipOf("Super Raid", 1.5);
    turns->PlayVideo();
    EXPECT_TRUE(popUpPlayer->isPlaying()) << "the pop-up plays by itself once given";
    // The pop-up lasts 1.5 seconds: at 1.4 it is still up, and at 1.6 the celebration has replaced
    // it. Another 2.1 seconds cover the celebration's 2.0, after which the pop-up clip must have
    // been dropped.
    seconds(1.4);
    EXPECT_TRUE(popUp->activeSelf());
    EXPECT_FALSE(celebration->activeSelf());
    seconds(0.2);
    EXPECT_FALSE(popUp->activeSelf());
    EXPECT_TRUE(celebration->activeSelf());
    seconds(2.1);
    EXPECT_FALSE(turns->popUpClip);
}

TEST_F(TurnSequencerTest, AllOutInTheFirstHalfEndsItAndScoresForTheOtherTeamOnce) {
    start(0);
    tallyA->UnActivePlayer(7);
    turns->InningOverCheck();
    EXPECT_EQ(stored("GameHalfIndex"), 1) << "the first half ended";
    EXPECT_FALSE(gamePlayers->activeSelf());
    EXPECT_EQ(scoreB->allout, 1);
    EXPECT_EQ(scoreB->totalScore, 1);
    EXPECT_EQ(goPattern(), "00");
    // Skipping brings the go buttons back in mid-half, but here the half is over and they must
    // stay hidden. The second check must not score the all-out again.
    turns->SkipReplay();
    turns->InningOverCheck();
    EXPECT_EQ(scoreB->allout, 1);
    EXPECT_EQ(scoreA->allout, 0);
    EXPECT_EQ(goPattern(), "00");
}

TEST_F(TurnSequencerTest, TheAllOutPointIsInTheScoreWhenTheHalfEndIsAnnounced) {
    for (const int half : {0, 1}) {
        start(0, half);
        int totalAtEnd = -1;
        Hook<>& end = half == 0 ? manager->firstHalf : manager->gameOver;
        // Reads the score at the moment the hook is raised. A result of 0 would mean the point
        // came too late, and -1 that the hook was never raised.
        end.add([&] { totalAtEnd = scoreA->totalScore; });
        tallyB->UnActivePlayer(7);
        turns->InningOverCheck();
        EXPECT_EQ(totalAtEnd, 1) << "half " << half;
    }
}

TEST_F(TurnSequencerTest, AllOutInTheSecondHalfEndsTheMatch) {
    start(0, 1);
    tallyB->UnActivePlayer(7);
    turns->InningOverCheck();
    EXPECT_EQ(stored("GameHalfIndex"), 0) << "the match ended";
    EXPECT_EQ(scoreA->allout, 1);
    seconds(3.7);
    EXPECT_TRUE(manager->endScreen->activeSelf());
}

TEST_F(TurnSequencerTest, BothAllOutGivesOnlyTeamBThePoint) {
    start(0);
    tallyA->UnActivePlayer(7);
    tallyB->UnActivePlayer(7);
    // With both sides out, a single check must settle on one point, and it goes to team B for team
    // A being all out.
    turns->InningOverCheck();
    EXPECT_EQ(scoreB->allout, 1);
    EXPECT_EQ(scoreA->allout, 0);
}

TEST_F(TurnSequencerTest, SkippingDuringThePopUpNeverPlaysTheCelebration) {
    start(0);
    turns->popUpClip = clipOf("Bonus", 1.0);
    turns->PlayVideo();
    // Ten frames are about 0.17 seconds, well inside the pop-up's 1.0, so the skip lands before
    // the celebration has begun.
    frames(10);
    turns->SkipReplay();
    EXPECT_FALSE(popUp->activeSelf());
    EXPECT_EQ(goPattern(), "11");
    EXPECT_FALSE(turns->popUpClip);
    seconds(3);
    EXPECT_FALSE(celebration->activeSelf());
    EXPECT_FALSE(celebrationPlayer->isPlaying());
}

TEST_F(TurnSequencerTest, TheCelebrationSurfaceIsClearedBeforeANewClip) {
    start(0);
    // Stands in for a picture left by an earlier clip. It must be gone when PlayVideo returns, as
    // no frame is run before the check.
    surface->frame().rect(0, 0, 1, 1, Color::red());
    turns->PlayVideo();
    EXPECT_TRUE(surface->frame().shapes.empty());
    EXPECT_EQ(engine.renderTargets().active(), nullptr) << "the screen is the target again";
}

}  // namespace
}  // namespace kr::test
