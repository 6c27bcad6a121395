/*
 * Plays whole computer raids through the fixture and checks what each ending does to the scores,
 * the tallies, the line-ups and the count of empty raids. A raid opens with a touch of Center and
 * closes with a second one or with RaidComplete, while Catched marks the raider as held without
 * closing it. Outs from touches and catches reach the bench only when PlayerUpdate runs, so some
 * tests look at the bench before and after that call.
 */
#include <gtest/gtest.h>

#include "tests/raid/ComputerRaidFixture.h"

namespace kr::test {
namespace {

using ComputerRaidTest = ComputerRaidFixture;

TEST_F(ComputerRaidTest, AReturnWithTwoTouchesScoresThemAndPutsTheTouchedOut) {
    startComputerRaid();
    int raidEnds = 0;
    cpu->raidEnd.add([&] { ++raidEnds; });
    // Two touches at one point each give 2, and slots 4 and 5 turn to 0 in the court pattern.
    returnRaid({4, 5});

    EXPECT_EQ(scoreB->raid, 2);
    EXPECT_EQ(scoreB->totalScore, 2);
    EXPECT_EQ(raidEnds, 1) << "a return ends the raid once";
    EXPECT_EQ(pattern(a.courtPlayers), "1111001");
    EXPECT_EQ(outPattern(a.models), "ooooxxo");
    EXPECT_EQ(tallyA->outPlayerCount, 2);
    EXPECT_EQ(tallyA->players[5]->sprite().name, "Out");
    EXPECT_EQ(pattern(a.benchModels), "0000000") << "the bench waits for the player's raid";
    cpu->PlayerUpdate();
    EXPECT_EQ(pattern(a.benchModels), "0000110");
    EXPECT_EQ(cpu->templist, 0);
}

TEST_F(ComputerRaidTest, AReturnHandsTheTurnBackAndRearmsTheLineMarkers) {
    startComputerRaid();
    const Vector3 start = raiderObject->transform().position();
    // Moved away first, so that finding him at the start again proves the return put him there.
    raiderObject->transform().setPosition({1, 0, -3});
    returnRaid();
    EXPECT_EQ(raiderObject->transform().position(), start);
    EXPECT_FALSE(gamePlay->activeSelf());
    EXPECT_TRUE(turns->gameObject().activeSelf());
    EXPECT_TRUE(raider->activeSelf()) << "the player's raid choice is up";
    for (GameObject* m : markers) {
        EXPECT_FALSE(m->activeSelf());
        EXPECT_FALSE(m->getComponent<AutoOff>()->lineTouched);
    }
    for (GameObject* d : a.courtPlayers) EXPECT_FALSE(d->getComponent<Identy>()->isTouched);
}

TEST_F(ComputerRaidTest, TouchingTheSameDefenderTwiceCountsOnceAndTurnsItsMarkerRed) {
    startComputerRaid();
    touch("Center");
    touchDefender(3);
    // The repeat adds neither to the count nor to the buzzes.
    touchDefender(3);
    EXPECT_EQ(cpu->touchedPlayersList, 1);
    EXPECT_EQ(engine.device().vibrations(Buzz::Short), 1);
    auto& defence = *a.courtPlayers[3]->getComponent<TeamADefendPlayer>();
    EXPECT_TRUE(defence.GotTouched);
    EXPECT_EQ(defence.tetra->getComponent<Renderer>()->drawnMaterial(0)->color, Color::red());
}

TEST_F(ComputerRaidTest, AHeldRaiderGivesTheTacklePointAndGoesOutHimself) {
    engine.settings().setInt("TeamBRaiderIndex", 4);  // the computer's pick: slot 4
    startComputerRaid();
    touch("Center");
    touchDefender(0);
    cpu->Catched();
    // A second catch in the same raid scores nothing more: the tackle point stays at 1 and one
    // raider is out.
    cpu->Catched();
    EXPECT_EQ(scoreA->tacklePoint, 1);
    EXPECT_EQ(scoreA->totalScore, 1);
    EXPECT_EQ(pattern(b.courtPlayers), "1111011");
    EXPECT_EQ(outPattern(b.models), "ooooxoo");
    EXPECT_EQ(tallyB->outPlayerCount, 1);
    // The fall counts whether its trigger is still waiting or the animator has already taken it.
    EXPECT_EQ(raiderObject->getComponent<Animator>()->isTriggerSet("Fall") ||
                  raiderObject->getComponent<Animator>()->currentStateName() == "Fall",
              true);
    cpu->RaidComplete();
    EXPECT_EQ(scoreB->totalScore, 0) << "a held raider scores nothing";
    EXPECT_EQ(pattern(a.courtPlayers), "1111111");
    EXPECT_TRUE(umpireAnim->isTriggerSet("Right")) << "the umpire signals for team A";
    EXPECT_EQ(pattern(b.benchModels), "0000000");
    cpu->PlayerUpdate();
    EXPECT_EQ(pattern(b.benchModels), "0000100");
    EXPECT_EQ(pattern(b.standingModels), "1111011");
}

TEST_F(ComputerRaidTest, HeldWithThreeOrFewerDefendersOnCourtIsASuperTackle) {
    startComputerRaid();
    int superTackles = 0;
    cpu->superTackle.add([&] { ++superTackles; });
    // Seven less three leaves four, one too many for a super tackle; the later out brings it to
    // three.
    a.court->OutPlayer(3);
    cpu->Catched();
    EXPECT_EQ(superTackles, 0) << "four on court";
    // The raid has to close first, since a raid scores only its first catch.
    cpu->RaidComplete();
    a.court->OutPlayer(1);
    cpu->Catched();
    EXPECT_EQ(superTackles, 1);
    EXPECT_EQ(cpu->remainingPlayers, 3);
}

// As in the player's raids, the bonus is a raid point: the breakdown by
// kind always adds up to the total.
TEST_F(ComputerRaidTest, TheBonusCountsAsARaidPointAndKeepsTheRaidFromBeingEmpty) {
    startComputerRaid();
    returnRaid({}, {"BonusB"});
    EXPECT_EQ(scoreB->totalScore, 1);
    EXPECT_EQ(scoreB->raid, 1);
    EXPECT_EQ(cpu->emptyRaid, 0);
    // This raid adds 2 touches and 1 bonus to the 1 already there, giving 4.
    returnRaid({0, 1}, {"BonusB"});
    EXPECT_EQ(scoreB->totalScore, 4);
    EXPECT_EQ(scoreB->raid, 4) << "two touches and the bonus";
    EXPECT_EQ(scoreB->totalScore, scoreB->raid + scoreB->tacklePoint + scoreB->allout);
}

TEST_F(ComputerRaidTest, ThePointLineResetsTheEmptyCountAndTheUmpireSignalsForTeamB) {
    startComputerRaid();
    // From 2, a return that touched no line would put the raider out. The point line brings the
    // count back to 0, and this scoreless raid then makes it 1.
    cpu->emptyRaid = 2;
    returnRaid({}, {"PointB"});
    EXPECT_EQ(cpu->emptyRaid, 1);
    EXPECT_TRUE(umpireAnim->isTriggerSet("Left"));
    EXPECT_EQ(tallyB->outPlayerCount, 0);
}

TEST_F(ComputerRaidTest, AfterTheFirstReturnAHeldRaiderNoLongerFalls) {
    startComputerRaid();
    returnRaid();
    Animator& anim = *raiderObject->getComponent<Animator>();
    // Clears whatever the first raid left, so that a set trigger could come only from the catch
    // below.
    anim.resetTrigger("Fall");
    touch("Center");
    cpu->Catched();
    EXPECT_TRUE(cpu->raidOut);
    EXPECT_FALSE(anim.isTriggerSet("Fall"));
}

TEST_F(ComputerRaidTest, TheThirdEmptyRaidPutsTheRaiderOutWithoutDoOrDie) {
    startComputerRaid();
    int doOrDie = 0;
    cpu->doOrDieRaid.add([&] { ++doOrDie; });
    returnRaid();
    returnRaid();
    EXPECT_EQ(cpu->emptyRaid, 2);
    // The count stands at 2, so this is the third. The touch earns its point but does not save the
    // raider, and the count goes back to 0.
    returnRaid({2});
    EXPECT_EQ(doOrDie, 0);
    EXPECT_EQ(cpu->emptyRaid, 0);
    EXPECT_EQ(scoreA->tacklePoint, 1) << "team A gains the raider";
    EXPECT_EQ(scoreB->raid, 1) << "team B keeps that raid's touch";
    EXPECT_EQ(tallyB->outPlayerCount, 1);
    EXPECT_EQ(pattern(b.benchModels), "1000000") << "an empty-raid out shows at once";
    EXPECT_EQ(engine.device().vibrations(Buzz::Long), 1) << "the raider's out buzzes long";
}

TEST_F(ComputerRaidTest, ClosedFromOutsideWhileAcrossItScoresLikeAReturn) {
    startComputerRaid();
    touch("Center");
    touchDefender(1);
    // No catch came before, so the touch still scores; in the player's raid the same close puts
    // the raider out instead.
    cpu->RaidComplete();
    EXPECT_EQ(scoreB->raid, 1);
    EXPECT_EQ(tallyA->outPlayerCount, 1);
    EXPECT_EQ(tallyB->outPlayerCount, 0) << "nobody out for it";
    EXPECT_FALSE(cpu->isBackOnCenter);
}

TEST_F(ComputerRaidTest, DefendersWithinFiveRunAtTheRaiderAndItsLookAtTurnsOn) {
    startComputerRaid();
    // With the raider also at z 3, each defender's distance is his x: 0, 2, 4 and so on up to 12.
    for (std::size_t i = 0; i < 7; ++i)
        a.courtPlayers[i]->transform().setPosition({static_cast<float>(i) * 2.0f, 0, 3});
    cpu->CalculateClosePlayers();
    EXPECT_TRUE(raiderObject->getComponent<LookAt>()->enabled());
    std::string ran;
    for (GameObject* d : a.courtPlayers)
        ran += d->getComponent<Animator>()->isTriggerSet("Run") ? 'r' : '.';
    EXPECT_EQ(ran, "rrr....") << "0, 2 and 4 m are within 5; 6 m is not";
}

}  // namespace
}  // namespace kr::test
