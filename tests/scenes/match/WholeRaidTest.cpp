#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "defence/TeamADefendPlayer.h"
#include "match/PlayerInScore.h"
#include "match/PlayerSelection.h"
#include "match/Score.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "raid/Identy.h"
#include "raid/PlayerController.h"
#include "raid/RaidBook.h"
#include "raid/RaidSelectionPlayer.h"
#include "raid/TeamBRaiderController.h"
#include "scenes/match/behaviours/ClosingIn.h"
#include "scenes/match/behaviours/RaidOutcome.h"
#include "tests/match/MatchFixture.h"
#include "tests/scenes/match/RaiderSteeringFixture.h"

namespace kr::test {
namespace {

// One raid of each side in the real match scene: its physics, animations
// and zones, played through the controls a player has.
class WholeRaidTest : public RaiderSteeringFixture {
protected:
    Score& score(const char* team) { return *object(team).getComponent<Score>(); }
    PlayerInScore& tally(const char* name) { return *object(name).getComponent<PlayerInScore>(); }
    void click(const char* name) {
        Button& b = *object(name).getComponent<Button>();
        ASSERT_TRUE(b.clickable()) << name;
        b.click();
    }
    // Every record the raid book hands over from now on.
    std::vector<RaidRecord>& recordsFromNowOn() {
        component<RaidBook>().raidOver.add([this](const RaidRecord& r) { records.push_back(r); });
        return records;
    }
    std::vector<RaidRecord> records;
};

TEST_F(WholeRaidTest, APlayerRaidCrossesTouchesTwoDefendersAndComesBackForTwoPoints) {
    startFreshMatch(0);
    object("Line-up A 3").getComponent<RaidSelectionPlayer>()->onTapped();
    click("Go Raid");
    frames(1);
    auto& raider = component<PlayerController>();
    const std::vector<RaidRecord>& told = recordsFromNowOn();
    component<ClosingIn>().chasers = 0;  // the raid takes its time: nobody comes for him
    std::string journal;
    raider.raidStart.add(
        [&] { journal += "start@" + std::to_string(engine.time().gameTime()) + " "; });
    raider.raidEnd.add([&] { journal += "end@" + std::to_string(engine.time().gameTime()) + " "; });
    raider.playerToched.add(
        [&] { journal += "touch@" + std::to_string(engine.time().gameTime()) + " "; });
    raider.catched.add(
        [&] { journal += "caught@" + std::to_string(engine.time().gameTime()) + " "; });
    // The raid's draws: the fall clip at the start, then no hold on either touch.
    engine.random().queueInt(0);
    engine.random().queueInt(30);
    engine.random().queueInt(30);
    // Two of the defenders that hold only by the chain's rules, not by a grab of their own.
    for (const char* name : {"Enemy 7", "Enemy 6"}) {
        GameObject& defender = object(name);
        ASSERT_TRUE(steer([&] { return defender.transform().position(); },
                          [&] { return defender.getComponent<Identy>()->isTouched; }, 12))
            << "never reached " << name << ": caught " << raider.isCatched << ", across "
            << raider.isBackOnCenter << ", raider at " << object("Raider").transform().position().x
            << "," << object("Raider").transform().position().z << ", defender at "
            << defender.transform().position().x << "," << defender.transform().position().z
            << ", active " << object("Raider").activeInHierarchy() << " " << journal;
    }
    EXPECT_TRUE(raider.isBackOnCenter) << "the raid is on";
    EXPECT_EQ(raider.touchedPlayersList, 2) << journal;
    ASSERT_TRUE(steer(
        [] {
            return Vector3{0, 0, -1.5f};
        },
        [&] { return !raider.isBackOnCenter; }, 12));
    EXPECT_FALSE(raider.isCatched);
    EXPECT_EQ(score("Team A Score").raid, 2) << journal;
    EXPECT_EQ(score("Team A Score").totalScore, 2);
    EXPECT_EQ(tally("Team B Tally").outPlayerCount, 2);
    // The two he touched go out, wherever he sees them: off the court, out
    // in the computer's line-up, on its bench and on its tally.
    auto of = [&](const char* set, const char* slot) -> GameObject& {
        return object((std::string(set) + " " + slot).c_str());
    };
    const std::string inIcon = object("Team B Tally 1").getComponent<Image>()->sprite().name;
    for (const char* slot : {"6", "7"}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(of("Enemy", slot).activeSelf());
        EXPECT_TRUE(of("Line-up B", slot).getComponent<RaidSelectionPlayer>()->isPlayerOut);
        EXPECT_TRUE(of("Team B Bench", slot).activeSelf());
        EXPECT_NE(of("Team B Tally", slot).getComponent<Image>()->sprite().name, inIcon);
    }
    EXPECT_TRUE(object("Enemy 1").activeSelf()) << "the others play on";
    EXPECT_FALSE(object("Line-up B 1").getComponent<RaidSelectionPlayer>()->isPlayerOut);
    // The raid's record, handed over once as it ended: the touches in the
    // order they came, the outs as the tally took them, the points by kind.
    ASSERT_EQ(told.size(), 1u);
    const RaidRecord& r = told[0];
    EXPECT_EQ(r.raiding, TeamSide::TeamA);
    EXPECT_EQ(r.half, 0);
    EXPECT_GT(r.clockAtStart, 0);
    EXPECT_EQ(r.raiderSlot, 2);
    EXPECT_EQ(r.defendersAtStart, 7);
    EXPECT_EQ(r.touched, (std::vector<int>{6, 5}));
    EXPECT_EQ(r.out[1], (std::vector<int>{5, 6}));
    EXPECT_TRUE(r.out[0].empty());
    EXPECT_FALSE(r.held);
    EXPECT_EQ(r.points[0].touch, 2);
    EXPECT_EQ(r.points[1].total(), 0);
    EXPECT_EQ(r.emptyBefore, 0);
    EXPECT_NE(r.line, RaidLine::Bonus);
    EXPECT_EQ(r.emptyAfter, 1) << "only the bonus line keeps a raid off the empty count";
    EXPECT_EQ(r.score, (std::array<int, 2>{2, 0}));
    EXPECT_EQ(engine.log().errorCount(), 0);
}

TEST_F(WholeRaidTest, AComputerRaidWalksInTouchesADefenderAndScoresOnItsReturn) {
    startFreshMatch(1);
    // Its route: start at x 0.5, go for one defender (slot 3), no point line.
    engine.random().queueFloat(0.5f);
    engine.random().queueInt(50);
    engine.random().queueInt(3);
    engine.random().queueInt(1);
    click("Go Defend");
    auto& cpu = component<TeamBRaiderController>();
    const std::vector<RaidRecord>& told = recordsFromNowOn();
    int starts = 0, ends = 0, bonusLines = 0;
    cpu.raidStart.add([&] { ++starts; });
    cpu.raidEnd.add([&] { ++ends; });
    cpu.bonusTaken.add([&] { ++bonusLines; });
    for (double t = 0; t < 20 && ends == 0; t += kFrame) frames(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1) << "a return ends the raid once";
    // The touch, and the bonus if the way to the defender crossed its line.
    EXPECT_EQ(score("Team B Score").raid, bonusLines > 0 ? 2 : 1);
    EXPECT_EQ(score("Team B Score").totalScore, score("Team B Score").raid);
    EXPECT_EQ(tally("Team A Tally").outPlayerCount, 1);
    EXPECT_FALSE(object("Player 4").activeSelf()) << "the defender touched leaves the court";
    EXPECT_TRUE(object("Line-up A 4").getComponent<RaidSelectionPlayer>()->isPlayerOut);
    EXPECT_TRUE(object("Player 1").activeSelf());
    EXPECT_TRUE(object("Raid Choice").activeInHierarchy()) << "the player's raid is next";
    ASSERT_EQ(told.size(), 1u) << "a return hands its record over once";
    EXPECT_EQ(told[0].raiding, TeamSide::TeamB);
    EXPECT_EQ(told[0].touched, (std::vector<int>{3}));
    EXPECT_EQ(told[0].out[0], (std::vector<int>{3}));
    EXPECT_EQ(told[0].points[1].touch, 1);
    EXPECT_EQ(told[0].points[1].bonus, bonusLines > 0 ? 1 : 0);
    EXPECT_EQ(told[0].score[1], score("Team B Score").totalScore);
    EXPECT_EQ(engine.log().errorCount(), 0);
}

// Now and then the computer's raider paces to and fro over the centre line
// for an opening and loses track of the clock: nobody's marker shows, so
// the player has nothing to tap, and the raid ends out of time with
// nothing scored.
TEST_F(WholeRaidTest, AComputerRaiderPacingForAnOpeningRunsOutOfTimeOutOfTheMarkersReach) {
    startFreshMatch(1);
    engine.random().queueFloat(2.5f);  // crossing at the side, the nearest to the corners
    engine.random().queueInt(7);       // of the route mix: pacing
    click("Go Defend");
    auto& cpu = component<TeamBRaiderController>();
    const std::vector<RaidRecord>& told = recordsFromNowOn();
    int ends = 0;
    cpu.raidEnd.add([&] { ++ends; });
    bool marked = false;
    // Once he is pacing (a metre over the line), his nearest to it and his deepest.
    float shallowest = -99, deepest = 99;
    for (double t = 0; t < 40 && ends == 0; t += kFrame) {
        frames(1);
        for (TeamADefendPlayer* d : scene().findComponents<TeamADefendPlayer>())
            marked = marked || (d->isActiveAndEnabled() && d->canCatch);
        if (cpu.isBackOnCenter && (deepest < -1.0f || cpu.transform().position().z < -1.0f)) {
            shallowest = std::max(shallowest, cpu.transform().position().z);
            deepest = std::min(deepest, cpu.transform().position().z);
        }
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(howItEnded(told[0]), RaidEnd::TimeOut);
    EXPECT_FALSE(marked) << "out of every defender's reach";
    EXPECT_LT(shallowest, -0.3f) << "his turns keep him over the centre line";
    EXPECT_GT(deepest, -2.5f);
    EXPECT_EQ(score("Team B Score").totalScore, 0);
    EXPECT_EQ(score("Team A Score").totalScore, 0);
    EXPECT_EQ(engine.log().errorCount(), 0);
}

}  // namespace
}  // namespace kr::test
