/*
 * Plays the player's raid against team B and checks scores, outs, hooks, animations, the idle
 * pursuit and the raid joystick. A table of raids runs through two parameterised tests, one for
 * the results and one for the state left behind; separate tests cover what a row cannot show, such
 * as the order of hooks. The first Center touch starts a raid, the second or RaidComplete ends it,
 * and a catch only marks the raider as held until then. Errors in the log fail a test at teardown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "raid/RaiderJoystick.h"
#include "tests/raid/PlayerRaidFixture.h"

namespace kr::test {
namespace {

using PlayerRaidTest = PlayerRaidFixture;

// How a raid in the outcome table ends.
enum class Ending { Return, Catch, ClosedAcross, ClosedUnstarted };

// The rows rest on a few sums. A touched defender is worth 1, the bonus line BonusValue, which is
// 3, and a raider who goes out gives team B pointValue, which is 2. ThreeTouchesAndBonus therefore
// gives 3 + 3 = 6, while Caught gives team A nothing for its touch and team B 2. The umpire
// signals only in raids that touched the point line.
struct RaidCase {
    const char* name;
    int emptyBefore;
    std::vector<const char*> lines;
    std::vector<int> touches;  // court slots of team B, in touch order
    Ending ending;
    int teamARaid;    // team A's raid points, which are all of its total
    int teamBTackle;  // team B's tackle points, which are all of its total
    int teamBOut;     // team B's tally afterwards
    int teamAOut;     // team A's tally afterwards
    // A return adds one unless the bonus was taken, and touches do not stop that. The point line
    // first sets the count to 0, so PointLineOnDoOrDie goes from 2 to 1. A catch leaves the count
    // alone, and a failed do-or-die return puts it at 0.
    int emptyAfter;
    const char* signal;  // the umpire's: "Right" for team A, "Left" for team B, "" none
    bool superRaid;
    // One buzz for each different defender touched and one more if the raider goes out.
    int vibrations;
};

// GoogleTest finds this by argument lookup and uses it to show the row in failure messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const RaidCase& c, std::ostream* os) {
    *os << c.name;
}

class RaidOutcomeTest : public PlayerRaidFixture, public ::testing::WithParamInterface<RaidCase> {
protected:
    // Plays one row to its end. An unstarted raid is closed before any touch. A catch needs
    // RaidComplete after it, since a held raid stays open, and ClosedAcross reaches that same last
    // call without a catch.
    void play(const RaidCase& c) {
        player->emptyRaid = c.emptyBefore;
        if (c.ending == Ending::ClosedUnstarted) return player->RaidComplete();
        touch("Center");
        // Away from the start, so that the position check after the raid means something.
        raiderObject->transform().setPosition({1, 0, 3});
        for (const char* t : c.lines) touch(t);
        for (int d : c.touches) touchDefender(d);
        if (c.ending == Ending::Return) return touch("Center");
        if (c.ending == Ending::Catch) player->Catched();
        player->RaidComplete();
    }
};

TEST_P(RaidOutcomeTest, ScoresOutsAndTheEmptyCountFollowTheRaidsEnd) {
    const RaidCase& c = GetParam();
    startPlayerRaid();
    int superRaids = 0;
    player->superRaid.add([&] { ++superRaids; });
    play(c);

    EXPECT_EQ(scoreA->raid, c.teamARaid);
    EXPECT_EQ(scoreA->totalScore, c.teamARaid);
    EXPECT_EQ(scoreA->tacklePoint, 0);
    EXPECT_EQ(scoreB->tacklePoint, c.teamBTackle);
    EXPECT_EQ(scoreB->totalScore, c.teamBTackle);
    EXPECT_EQ(scoreB->raid, 0);
    EXPECT_EQ(tallyB->outPlayerCount, c.teamBOut);
    EXPECT_EQ(tallyA->outPlayerCount, c.teamAOut);
    EXPECT_EQ(player->emptyRaid, c.emptyAfter);
    // Reading the signal takes the trigger off, so it is read once.
    EXPECT_EQ(umpireSignal(), c.signal);
    EXPECT_EQ(superRaids, c.superRaid ? 1 : 0);
    EXPECT_EQ(engine.device().vibrations(), c.vibrations);
    EXPECT_EQ(engine.device().vibrations(Buzz::Long), c.teamAOut)
        << "a long buzz as the raider goes out, a short one for each touch";
}

// The state left behind must be the same whichever way the raid ended, or flags and touches would
// carry over into the next raid. That includes the row that is closed before it starts.
TEST_P(RaidOutcomeTest, EveryEndPutsTheRaiderBackAndHandsTheTurnToTheComputer) {
    startPlayerRaid();
    play(GetParam());

    EXPECT_EQ(raiderObject->transform().position(), kRaiderStart);
    EXPECT_FALSE(player->isBackOnCenter);
    EXPECT_FALSE(player->isCatched);
    EXPECT_FALSE(player->isPointTaken);
    EXPECT_FALSE(player->isBonusTaken);
    EXPECT_EQ(player->touchedPlayersList, 0);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FALSE(playerRaid->activeSelf()) << "the raid's play objects go";
    EXPECT_TRUE(turns->gameObject().activeSelf());
    EXPECT_TRUE(defend->activeSelf()) << "the computer's raid is set up";
    for (GameObject* d : b.courtPlayers) EXPECT_FALSE(d->getComponent<Identy>()->isTouched);
    for (GameObject* m : markers) {
        EXPECT_FALSE(m->activeSelf());
        EXPECT_FALSE(m->getComponent<AutoOff>()->lineTouched);
    }
}

// pointValue 2, BonusValue 3.
const RaidCase kRaidCases[] = {
    {"StraightBack", 0, {}, {}, Ending::Return, 0, 0, 0, 0, 1, "", false, 0},
    {"PointLineOnly", 0, {"Point"}, {}, Ending::Return, 0, 0, 0, 0, 1, "Right", false, 0},
    {"PointLineOnDoOrDie", 2, {"Point"}, {}, Ending::Return, 0, 0, 0, 0, 1, "Right", false, 0},
    {"BonusLine", 1, {"Bonus"}, {}, Ending::Return, 3, 0, 0, 0, 1, "", false, 0},
    {"BonusAndPointLines",
     2,
     {"Point", "Bonus"},
     {},
     Ending::Return,
     3,
     0,
     0,
     0,
     0,
     "Right",
     false,
     0},
    {"TwoTouches", 0, {}, {4, 5}, Ending::Return, 2, 0, 2, 0, 1, "", false, 2},
    {"SameDefenderTwice", 0, {}, {3, 3}, Ending::Return, 1, 0, 1, 0, 1, "", false, 1},
    {"ThreeTouchesAndBonus", 0, {"Bonus"}, {0, 1, 2}, Ending::Return, 6, 0, 3, 0, 0, "", true, 3},
    {"DoOrDieEmptyReturnWithATouch", 2, {}, {1}, Ending::Return, 1, 2, 1, 1, 0, "", false, 2},
    {"DoOrDieBonusKeepsTheRaiderIn", 2, {"Bonus"}, {}, Ending::Return, 3, 0, 0, 0, 2, "", false, 0},
    {"Caught", 1, {}, {2}, Ending::Catch, 0, 2, 0, 1, 1, "", false, 2},
    {"CaughtPastThePointLine", 2, {"Point"}, {}, Ending::Catch, 0, 2, 0, 1, 2, "Left", false, 1},
    {"ClosedWhileAcross", 0, {"Bonus"}, {0}, Ending::ClosedAcross, 0, 2, 0, 1, 0, "", false, 2},
    {"ClosedBeforeTheRaidStarted", 0, {}, {}, Ending::ClosedUnstarted, 0, 0, 0, 0, 1, "", false, 0},
};

// Each row becomes a test named after its first field, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(PlayerRaid, RaidOutcomeTest, ::testing::ValuesIn(kRaidCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The defenders the raider touched go out, and the raider himself when he
// is held: each on court, in the line-ups, on the bench and on the tally.
TEST_F(PlayerRaidTest, TheTouchedDefendersAndTheHeldRaiderAreTheOnesWhoGoOut) {
    startPlayerRaid();
    // Slots 4 and 5 become 0 on court and standing and 1 on the bench, at once: unlike after the
    // computer's raid, no PlayerUpdate is needed.
    returnRaid({4, 5});
    EXPECT_EQ(pattern(b.courtPlayers), "1111001");
    EXPECT_EQ(outPattern(b.models), "ooooxxo");
    EXPECT_EQ(pattern(b.benchModels), "0000110");
    EXPECT_EQ(pattern(b.standingModels), "1111001");
    EXPECT_EQ(tallyB->outPlayerCount, 2);
    EXPECT_EQ(tallyB->players[4]->sprite().name, "Out");
    EXPECT_EQ(tallyB->players[0]->sprite().name, "In");

    a.models[3]->getComponent<RaidSelectionPlayer>()->onTapped();  // the next raider
    nextPlayerRaid();
    touch("Center");
    player->Catched();
    player->RaidComplete();
    EXPECT_EQ(pattern(a.courtPlayers), "1110111");
    EXPECT_EQ(outPattern(a.models), "oooxooo");
    EXPECT_EQ(pattern(a.benchModels), "0001000");
    EXPECT_EQ(tallyA->players[3]->sprite().name, "Out");
    EXPECT_EQ(scoreB->tacklePoint, 2) << "the points stay as they were";
}

// Three raids from an empty count of 0, the third a do-or-die raid.
TEST_F(PlayerRaidTest, TheThirdEmptyRaidIsDoOrDieAndPutsTheRaiderOutAtItsEnd) {
    // The setting holds a squad entry, not a court slot; entry 5 ends up as slot 5 on the bench.
    engine.settings().setInt("TeamARaiderIndex", kSquadA[5]);  // the player's pick
    startPlayerRaid();
    std::vector<std::string> heard;
    player->raidStart.add([&] { heard.push_back("start"); });
    player->doOrDieRaid.add([&] { heard.push_back("do or die"); });
    player->playerToched.add([&] { heard.push_back("touch"); });
    // Team B's total is recorded as the hook is raised, which shows whether the raider's out was
    // scored before or after it.
    player->raidEnd.add(
        [&] { heard.push_back("end, team B " + std::to_string(scoreB->totalScore)); });

    returnRaid();
    nextPlayerRaid();
    returnRaid();
    EXPECT_EQ(player->emptyRaid, 2);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"start", "end, team B 0", "start", "end, team B 0"}));

    heard.clear();
    nextPlayerRaid();
    // A touch earns its 1 point but does not save a do-or-die raid: team B gets 2 and the count
    // starts over.
    returnRaid({6});
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "do or die", "touch", "end, team B 0"}))
        << "the raider goes out after raidEnd";
    EXPECT_EQ(scoreA->raid, 1) << "the touch point stands";
    EXPECT_EQ(scoreB->tacklePoint, 2);
    EXPECT_EQ(tallyA->outPlayerCount, 1);
    EXPECT_EQ(pattern(a.benchModels), "0000010") << "the raider who failed goes out";
    EXPECT_EQ(player->emptyRaid, 0);
}

// The announcement depends on the count at the start touch, and a catch does not change the count,
// so with 2 kept both raids are announced.
TEST_F(PlayerRaidTest, ADoOrDieRaidEndingInACatchLeavesTheNextOneDoOrDieToo) {
    startPlayerRaid();
    int doOrDie = 0;
    player->doOrDieRaid.add([&] { ++doOrDie; });
    player->emptyRaid = 2;
    touch("Center");
    player->Catched();
    player->RaidComplete();
    EXPECT_EQ(player->emptyRaid, 2);
    nextPlayerRaid();
    touch("Center");
    EXPECT_EQ(doOrDie, 2);
}

TEST_F(PlayerRaidTest, LinesCountEveryTouchAndEachDefenderOnce) {
    startPlayerRaid();
    int starts = 0, lifeLines = 0, bonuses = 0, touched = 0;
    player->raidStart.add([&] { ++starts; });
    player->lifeLinetouched.add([&] { ++lifeLines; });
    player->bonusTaken.add([&] { ++bonuses; });
    player->playerToched.add([&] { ++touched; });
    touch("Center");
    // The point line is heard each time, 2 in all, while defender 3's second touch adds nothing,
    // leaving 2 touched. Center is touched only once, so the raid stays open and its flags can
    // still be read.
    for (const char* t : {"Point", "Bonus", "Point"}) touch(t);
    for (int d : {3, 4, 3}) touchDefender(d);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(lifeLines, 2);
    EXPECT_EQ(bonuses, 1);
    EXPECT_EQ(touched, 2);
    EXPECT_EQ(player->touchedPlayersList, 2);
    EXPECT_EQ(engine.device().vibrations(Buzz::Short), 2);
    EXPECT_TRUE(player->isPointTaken && player->isBonusTaken && player->isBackOnCenter);
}

TEST_F(PlayerRaidTest, AFirstTouchMakesTheDefenderHoldOnTenDrawsInFifty) {
    struct Draw {
        int value;
        bool holds;
    };
    // Draws of 0 to 9 make the defender hold, those from 10 to 49 do not; 9 and 10 stand on either
    // side of that limit.
    const Draw draws[] = {{0, true}, {9, true}, {10, false}, {49, false}};
    startPlayerRaid();
    touch("Center");
    for (int slot = 0; slot < 4; ++slot) {
        const Draw& d = draws[slot];
        engine.random().queueInt(d.value);
        touchDefender(slot);
        EXPECT_EQ(took(defenderAnim(slot), "Hold"), d.holds) << "draw " << d.value;
        EXPECT_EQ(stateOf(ncp(slot)), "Idle") << "the hold is the animation's, not the state's";
    }
    engine.random().queueInt(0);
    touchDefender(0);
    EXPECT_FALSE(took(defenderAnim(0), "Hold")) << "no second draw for a defender touched before";
}

TEST_F(PlayerRaidTest, ACatchFellsTheRaiderWithTheClipDrawnAtTheRaidsStart) {
    startPlayerRaid();
    int catches = 0;
    player->catched.add([&] { ++catches; });
    // Index 2 of the three fall clips is Fall C. The clip is put into the Fall slot at the start
    // touch, so the catch needs only to fire the trigger.
    engine.random().queueInt(2);
    touch("Center");
    ASSERT_NE(variations->replacement("Fall"), nullptr);
    EXPECT_EQ(variations->replacement("Fall")->name, "Fall C");
    EXPECT_FALSE(raiderAnim->isTriggerSet("Fall")) << "the raid's start only draws the clip";

    player->Catched();
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(catches, 1);
    EXPECT_EQ(engine.device().vibrations(Buzz::Long), 1) << "a hold buzzes long";
    frames(1);
    EXPECT_EQ(raiderAnim->currentStateName(), "Fall");
    EXPECT_EQ(raiderAnim->currentClip()->name, "Fall C");
    EXPECT_TRUE(player->isBackOnCenter) << "a catch does not end the raid";
}

TEST_F(PlayerRaidTest, EveryCatchSwitchesTheDefendersWithinTwoToHoldButScoresOnce) {
    startPlayerRaid();
    int catches = 0;
    player->catched.add([&] { ++catches; });
    // Exactly 2.0 is outside the reach and 1.9 inside it, so only slot 0 holds at the first catch.
    // Slots 2 and 4, one metre to the side, are about 2.24 away.
    raiderObject->transform().setPosition({0, 0, 4});  // slot 3 stands exactly 2.0 away
    defender(0).transform().setPosition({1.9f, 0, 4});
    ncp(0).canHold = true;  // the latch does not matter here
    touch("Center");
    player->Catched();
    EXPECT_EQ(stateOf(ncp(0)), "Hold");
    EXPECT_TRUE(took(defenderAnim(0), "Hold"));
    for (int slot = 1; slot < 7; ++slot) EXPECT_EQ(stateOf(ncp(slot)), "Idle") << slot;

    defender(3).transform().setPosition({0, 0, 5.5f});
    player->Catched();
    EXPECT_EQ(stateOf(ncp(3)), "Hold");
    EXPECT_TRUE(took(defenderAnim(0), "Hold")) << "held again";
    EXPECT_EQ(scoreB->tacklePoint, 2);
    EXPECT_EQ(tallyA->outPlayerCount, 1);
    EXPECT_EQ(catches, 1);
}

TEST_F(PlayerRaidTest, ACatchWithThreeOrFewerDefendersOnCourtIsASuperTackle) {
    startPlayerRaid();
    int superTackles = 0;
    player->superTackle.add([&] { ++superTackles; });
    b.court->OutPlayer(3);
    touch("Center");
    player->Catched();
    EXPECT_EQ(superTackles, 0) << "four on court";
    EXPECT_EQ(player->remainingPlayers, 4);
    player->RaidComplete();

    nextPlayerRaid();
    // The raider's out took nobody from team B, so one more out brings its four down to three.
    b.court->OutPlayer(1);
    touch("Center");
    player->Catched();
    EXPECT_EQ(superTackles, 1);
    EXPECT_EQ(player->remainingPlayers, 3);
    EXPECT_EQ(scoreB->tacklePoint, 4) << "the hook is the whole super tackle";
}

TEST_F(PlayerRaidTest, EachPlayerRaidShowsTheOutsTheComputersLastRaidLeftWaiting) {
    startPlayerRaid();
    returnRaid();
    // As if the computer's raid had left two touched defenders and its own raider waiting: two of
    // team A's bench places fill, and one of team B's fills as its standing figure goes.
    cpu->templist = 2;
    cpu->canPlayerOff = true;
    nextPlayerRaid();
    EXPECT_EQ(pattern(a.benchModels), "1100000");
    EXPECT_EQ(pattern(b.benchModels), "1000000");
    EXPECT_EQ(pattern(b.standingModels), "0111111");
    EXPECT_EQ(cpu->templist, 0);
}

// The idle pursuit. Slots 2 and 5 stand equally close to the raider, the
// others far off.
class PlayerRaidIdlePursuitTest : public PlayerRaidFixture {
protected:
    void SetUp() override {
        startPlayerRaid();
        // At z 12 the others are at least 8.4 away, against 1.5 for slots 2 and 5. The raider's
        // 3.6 is just past the depth of 3.5 that the pursuit needs.
        for (GameObject* d : b.courtPlayers) d->transform().setPosition({0, 0, 12});
        defender(2).transform().setPosition({-1.5f, 0, 3.6f});
        defender(5).transform().setPosition({1.5f, 0, 3.6f});
        raiderObject->transform().setPosition({0, 0, 3.6f});
    }
    // Slots that were sent running since the last look.
    std::string runners() {
        std::string sent;
        for (int slot = 0; slot < 7; ++slot)
            if (took(defenderAnim(slot), "Run")) sent += std::to_string(slot);
        return sent;
    }
};

TEST_F(PlayerRaidIdlePursuitTest, StandingStillForOverTwoSecondsSendsTheEarlierOfTheClosestOnce) {
    // At 60 frames a second 119 frames are 1.98 s, just short of the limit, and 125 are 2.08 s,
    // just past it. Slots 2 and 5 tie, and the earlier one wins.
    frames(119);
    EXPECT_EQ(runners(), "");
    frames(6);
    EXPECT_EQ(runners(), "2");
    EXPECT_EQ(stateOf(ncp(2)), "Run");
    EXPECT_TRUE(defender(2).getComponent<LookAt>()->enabled());
    EXPECT_FALSE(defender(5).getComponent<LookAt>()->enabled());
    frames(240);
    EXPECT_EQ(runners(), "") << "one defender until the pursuit re-arms";
}

TEST_F(PlayerRaidIdlePursuitTest, MovingTheThumbReArmsThePursuit) {
    frames(125);
    ASSERT_EQ(runners(), "2");
    // One frame of movement is enough to re-arm the pursuit and start the time again from zero, so
    // the same 119 and 125 frames apply afterwards.
    holdStick({0.4f, 0});
    frames(1);
    releaseStick();
    frames(119);
    EXPECT_EQ(runners(), "") << "the count started again";
    frames(6);
    EXPECT_EQ(runners(), "2");
}

TEST_F(PlayerRaidIdlePursuitTest, ThePursuitNeedsDepthAndCountsOnlyGameTime) {
    raiderObject->transform().setPosition({0, 0, 3.5f});
    frames(180);
    EXPECT_EQ(runners(), "") << "local z 3.5 is not deep enough";
    raiderObject->transform().setPosition({0, 0, 3.6f});
    // No game time passes, so 180 frames, 3 s at normal speed, count for nothing.
    engine.time().setTimeScale(0);
    frames(180);
    EXPECT_EQ(runners(), "") << "paused";
    engine.time().setTimeScale(1);
    frames(125);
    EXPECT_EQ(runners(), "2");
}

TEST_F(PlayerRaidIdlePursuitTest, WithNoDefendersListedNobodyIsSent) {
    player->players.clear();
    const int errors = engine.log().errorCount();
    frames(180);
    EXPECT_EQ(runners(), "");
    EXPECT_EQ(engine.log().errorCount(), errors);
}

// The hand move reads the raider's local x, the kick its world x: the raid's
// play objects stand 3 m to the right, so local -1 is world 2.
TEST_F(PlayerRaidTest, HandAndKickClipsFollowTheRaidersSideOfTheCourt) {
    startPlayerRaid();
    playerRaid->transform().setPosition({3, 0, 0});
    struct Move {
        float localX;
        int draw;
        const char* hand;
        const char* kick;
    };
    // World x is local x plus 3. Local -4 is world -1, so hand and kick are both left ones; local
    // -1 is world 2, so only the hand is. The last two rows rely on the rows before them: at 0 the
    // clip already in the slot stays, such as Right Kick A from the third row.
    const Move moves[] = {
        {-1, 1, "Left Hand B", "Right Kick B"},
        {-4, 0, "Left Hand A", "Left Kick A"},
        {1, 0, "Right Hand A", "Right Kick A"},
        {-3, 1, "Left Hand B", "Right Kick A"},  // world x 0: the kick slot stays
        {0, 1, "Left Hand B", "Right Kick B"},   // local x 0: the hand slot stays
    };
    for (const Move& m : moves) {
        raiderObject->transform().setLocalPosition({m.localX, 0, 1});
        engine.random().queueInt(m.draw);
        player->Hand();
        frames(1);
        EXPECT_EQ(raiderAnim->currentStateName(), "Hand");
        EXPECT_EQ(raiderAnim->currentClip()->name, m.hand) << "local x " << m.localX;
        engine.random().queueInt(m.draw);
        player->Leg();
        frames(1);
        EXPECT_EQ(raiderAnim->currentStateName(), "Kick");
        EXPECT_EQ(raiderAnim->currentClip()->name, m.kick) << "local x " << m.localX;
    }
}

TEST_F(PlayerRaidTest, AnEmptyClipListIsReportedAndTheMoveIsNotMade) {
    startPlayerRaid();
    player->leftHand.clear();
    raiderObject->transform().setLocalPosition({-1, 0, 1});
    // Goes through the scene so that the error ends in the log instead of leaving the test.
    call(*player, [&] { player->Hand(); });
    EXPECT_TRUE(engine.log().contains("no clips in leftHand"));
    EXPECT_FALSE(raiderAnim->isTriggerSet("Hand"));
    // The teardown fails on any error line left, so the expected one is removed.
    engine.log().clear();
}

TEST_F(PlayerRaidTest, WithoutFallClipsTheRaidStillStartsAndIsAnnounced) {
    startPlayerRaid();
    int doOrDie = 0;
    player->doOrDieRaid.add([&] { ++doOrDie; });
    player->fall.clear();
    player->emptyRaid = 2;
    // The draw of a fall clip fails here, yet the raid must still open and raise the do-or-die
    // hook.
    touch("Center");
    EXPECT_TRUE(engine.log().contains("no clips in fall"));
    EXPECT_TRUE(player->isBackOnCenter);
    EXPECT_EQ(doOrDie, 1);
    engine.log().clear();
}

TEST_F(PlayerRaidTest, AnimationEventsReachTheRaidersOperations) {
    startPlayerRaid();
    touch("Center");
    EXPECT_EQ(raiderObject->sendMessage("Catched"), 1);
    EXPECT_TRUE(player->isCatched);
    raiderObject->sendMessage("RaidComplete");
    EXPECT_EQ(scoreB->tacklePoint, 2);
    EXPECT_FALSE(playerRaid->activeSelf());
}

// The raid joystick, steering a figure that keeps every trigger it is given.
class PlayerRaidJoystickTest : public PlayerRaidFixture {
protected:
    RaiderJoystick* steer = nullptr;
    Animator* figure = nullptr;

    void SetUp() override {
        startPlayerRaid();
        // A separate figure rather than the raider, whose controller would use up the triggers by
        // changing state.
        figure =
            &engine.scene()->createObject("Steered").addComponent<Animator>(figureController());
        steer = &stick->gameObject().addComponent<RaiderJoystick>();
        steer->animator = *figure;
    }
};

TEST_F(PlayerRaidJoystickTest, DraggingSetsTheWalkFloatsAndReleasingStandsTheRaider) {
    holdStick({0.25f, -0.5f});
    frames(1);
    EXPECT_FLOAT_EQ(figure->getFloat("Walk"), -0.5f);
    EXPECT_FLOAT_EQ(figure->getFloat("Side Walk"), 0.25f);
    EXPECT_FALSE(figure->isTriggerSet("Idle"));
    releaseStick();
    EXPECT_EQ(figure->getFloat("Walk"), 0.0f);
    EXPECT_EQ(figure->getFloat("Side Walk"), 0.0f);
    EXPECT_TRUE(took(*figure, "Idle"));
}

TEST_F(PlayerRaidJoystickTest, KeysFireTheirMovesInTheFrameTheyGoDown) {
    struct KeyMove {
        std::vector<Key> keys;
        std::vector<const char*> fired;
    };
    // G is a key without a move. In the row with three keys all go down in the same frame, and
    // each fires.
    const KeyMove cases[] = {
        {{Key::H}, {"Hand"}}, {{Key::L}, {"Leg"}},
        {{Key::F}, {"Fall"}}, {{Key::H, Key::L, Key::F}, {"Hand", "Leg", "Fall"}},
        {{Key::G}, {}},
    };
    for (const KeyMove& c : cases) {
        for (Key k : c.keys) engine.input().pressKey(k);
        frames(1);
        for (const char* move : {"Hand", "Leg", "Fall"}) {
            // Compared as strings, since comparing the char pointers would compare addresses.
            const bool expected = std::find_if(c.fired.begin(), c.fired.end(), [&](const char* f) {
                                      return std::string(f) == move;
                                  }) != c.fired.end();
            EXPECT_EQ(took(*figure, move), expected) << move;
        }
        frames(1);  // held down, not pressed again
        for (const char* move : {"Hand", "Leg", "Fall"}) EXPECT_FALSE(took(*figure, move));
        // Released so that a later row's press counts as a new one, as H, L and F come again
        // together in the fourth row.
        for (Key k : c.keys) engine.input().releaseKey(k);
    }
}

TEST_F(PlayerRaidJoystickTest, WithoutTheRaidersAnimatorNothingHappens) {
    steer->animator.reset();
    const int errors = engine.log().errorCount();
    holdStick({0.5f, 0.5f});
    engine.input().pressKey(Key::H);
    frames(1);
    releaseStick();
    EXPECT_EQ(engine.log().errorCount(), errors);
    EXPECT_EQ(figure->getFloat("Walk"), 0.0f);
    EXPECT_FALSE(figure->isTriggerSet("Hand"));
}

}  // namespace
}  // namespace kr::test
