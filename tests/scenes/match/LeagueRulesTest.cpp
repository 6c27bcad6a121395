#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Teams.h"
#include "match/GameManager.h"
#include "match/PlayerInScore.h"
#include "match/PlayerSelection.h"
#include "match/Rules.h"
#include "match/Score.h"
#include "match/Timer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "raid/PlayerController.h"
#include "raid/RaidBook.h"
#include "raid/RaidSelectionPlayer.h"
#include "raid/TeamSets.h"
#include "scenes/match/behaviours/ClosingIn.h"
#include "scenes/match/behaviours/WalksBackIn.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

// A player's raid in the real match scene under the chosen rules: the
// raider walks over the centre line, his hand meets defenders as his body
// would (his contact handler), he reaches the lines by standing on them and
// comes home, or a hold lands. Who is out before the raid goes out through
// the teams' real sets, in the order given.
class RulesMatch : public MatchFixture {
protected:
    std::vector<RaidRecord> records;
    bool registered_ = false;

    void play(Rules rules) {
        engine.settings().setInt(kRulesKey, static_cast<int>(rules));
        if (!registered_) registerScenes();
        registered_ = true;
        saveSetUp(engine.settings(), 0, 1, 0);
        engine.settings().setInt("Fresh Game", 1);
        engine.settings().setInt("GameHalfIndex", 0);
        engine.scenes().loadNow(kMatchScene);
        frames(2);
        component<RaidBook>().raidOver.add([this](const RaidRecord& r) { records.push_back(r); });
        component<ClosingIn>().chasers = 0;  // nobody comes for him unasked
        object("Line-up A 4").getComponent<RaidSelectionPlayer>()->onTapped();
        object("Go Raid").getComponent<Button>()->click();
        frames(1);
    }
    PlayerController& raider() { return component<PlayerController>(); }
    Joystick& stick() { return *object("Raid Joystick").getComponent<Joystick>(); }
    PlayerInScore& tally(TeamSide side) {
        return *object(side == TeamSide::TeamA ? "Team A Tally" : "Team B Tally")
                    .getComponent<PlayerInScore>();
    }
    Score& score(TeamSide side) {
        return *object(side == TeamSide::TeamA ? "Team A Score" : "Team B Score")
                    .getComponent<Score>();
    }
    void outBefore(TeamSide side, const std::vector<int>& slots) {
        putOut(side == TeamSide::TeamA ? raider().own : raider().other, slots);
    }
    void cross() {
        for (int i = 0; i < 80; ++i) {
            stick().holdValue({0, 1});
            frames(1);
        }
        stick().endDrag();
        ASSERT_TRUE(raider().isBackOnCenter);
    }
    // A touch on the defender of team B's slot, none of them holding on it.
    void touch(int slot) {
        engine.random().queueInt(30);
        GameObject& defender = object(("Enemy " + std::to_string(slot + 1)).c_str());
        Contact contact{*object("Raider").getComponent<Collider>(),
                        *defender.getComponent<Collider>(),
                        defender.transform().position(),
                        {0, 0, -1}};
        raider().onContactBegin(contact);
    }
    void reachBonus() {
        GameObject& figure = object("Raider");
        figure.transform().setPosition({-0.7f, 0, 4.5f});
        frames(2);
        figure.transform().setPosition({-0.7f, 0, 1.5f});
        frames(1);
        ASSERT_TRUE(raider().isBonusTaken);
    }
    void comeHome() {
        for (int i = 0; i < 240 && raider().isBackOnCenter; ++i) {
            stick().holdValue({0, -1});
            frames(1);
        }
        stick().endDrag();
        ASSERT_FALSE(raider().isBackOnCenter);
    }
    // The raid's outcome card as it shows.
    std::string card(const char* line) {
        for (int i = 0; i < 120 && !object("Raid Outcome").activeInHierarchy(); ++i) frames(1);
        return object((std::string("Raid Outcome ") + line).c_str()).getComponent<Text>()->text();
    }
    // The slots of team A out, as every one of its sets shows them.
    std::vector<int> outOfTeamA() {
        std::vector<int> out;
        for (int slot = 0; slot < 7; ++slot) {
            const std::string n = std::to_string(slot + 1);
            const bool tallied = tally(TeamSide::TeamA).isOut(slot);
            const bool offCourt = !object(("Player " + n).c_str()).activeSelf();
            const bool benched = object(("Team A Bench " + n).c_str()).activeSelf();
            const bool lineUp =
                object(("Line-up A " + n).c_str()).getComponent<RaidSelectionPlayer>()->isPlayerOut;
            EXPECT_EQ(offCourt, tallied) << "slot " << slot;
            EXPECT_EQ(benched, tallied) << "slot " << slot;
            EXPECT_EQ(lineUp, tallied) << "slot " << slot;
            const Image& icon = *object(("Team A Tally " + n).c_str()).getComponent<Image>();
            EXPECT_EQ(icon.sprite().name,
                      tally(TeamSide::TeamA).playerMode.at(tallied ? 1 : 0).name)
                << "slot " << slot << ": the tally's icon";
            if (tallied) out.push_back(slot);
        }
        return out;
    }
};

// Each touch point brings back one of the raiders' players out, the first
// out first, everywhere he shows; never more than are out; the bonus point
// brings back nobody.
TEST_F(RulesMatch, EachTouchPointBringsBackTheFirstOutAndTheBonusNobody) {
    struct Case {
        const char* what;
        std::vector<int> outBefore;  // team A's, in the order they went out
        std::vector<int> touched;    // team B's slots
        bool bonus;
        std::vector<int> back;
        std::vector<int> outAfter;
    };
    const Case cases[] = {
        {"one touch", {5, 1, 6}, {6}, false, {5}, {1, 6}},
        {"two touches and the bonus", {5, 1, 6}, {6, 4}, true, {5, 1}, {6}},
        {"three touches, two out", {6, 0}, {6, 4, 2}, false, {6, 0}, {}},
        {"the bonus alone", {5, 1}, {}, true, {}, {1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        records.clear();
        play(Rules::League);
        outBefore(TeamSide::TeamA, c.outBefore);
        cross();
        for (int slot : c.touched) touch(slot);
        if (c.bonus) reachBonus();
        comeHome();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].back[0], c.back);
        EXPECT_TRUE(records[0].back[1].empty());
        EXPECT_EQ(records[0].points[0].touch, static_cast<int>(c.touched.size()));
        EXPECT_EQ(records[0].points[0].bonus, c.bonus ? 1 : 0);
        EXPECT_EQ(outOfTeamA(), c.outAfter);
        EXPECT_EQ(tally(TeamSide::TeamA).outPlayerCount, static_cast<int>(c.outAfter.size()));
    }
}

// The player brought back stands up from his seat on the bench and walks
// back to his place in the line.
TEST_F(RulesMatch, APlayerBroughtBackWalksInFromTheBenchToHisPlace) {
    play(Rules::League);
    GameObject& player = object("Player 6");
    const Vector3 place = player.transform().position();
    const Vector3 seat = object("Team A Bench 6").transform().position();
    outBefore(TeamSide::TeamA, {5});
    cross();
    touch(6);
    comeHome();
    frames(1);
    ASSERT_TRUE(player.activeSelf());
    const auto& walk = *player.getComponent<WalksBackIn>();
    EXPECT_TRUE(walk.walking());
    EXPECT_LT(distance(player.transform().position(), place), distance(seat, place));
    EXPECT_GT(distance(player.transform().position(), place), 1.0f) << "on his way, not there";
    seconds(8);
    EXPECT_FALSE(walk.walking());
    EXPECT_LT(distance(player.transform().position(), place), 0.01f);
}

// The same raid under Classic rules brings nobody back.
TEST_F(RulesMatch, ClassicRulesBringNobodyBack) {
    play(Rules::Classic);
    outBefore(TeamSide::TeamA, {5, 1});
    cross();
    touch(6);
    comeHome();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].back[0].empty());
    EXPECT_EQ(outOfTeamA(), (std::vector<int>{1, 5}));
}

// Under League rules the bonus line counts against six or seven defenders
// on the mat as the raid starts, not five: against five it is drawn dimmed
// and the card says why. Under Classic it counts against any number.
TEST_F(RulesMatch, TheBonusLineCountsOnlyAgainstSixOrSevenUnderLeagueRules) {
    struct Case {
        Rules rules;
        int defenders;
        int bonus;
        const char* headline;
        const char* detail;
    };
    const Case cases[] = {
        {Rules::League, 7, 1, "BONUS POINT", ""},
        {Rules::League, 6, 1, "BONUS POINT", ""},
        {Rules::League, 5, 0, "EMPTY RAID", "NO BONUS: FEWER THAN 6 DEFENDERS"},
        {Rules::Classic, 5, 1, "BONUS POINT", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(rulesName(c.rules)) + " " + std::to_string(c.defenders));
        records.clear();
        play(c.rules);
        const std::vector<int> out = {0, 1, 2, 3};
        outBefore(TeamSide::TeamB, {out.begin(), out.begin() + (7 - c.defenders)});
        frames(1);
        // The line in the computer's half, drawn dimmed while it cannot score.
        const bool dead = c.bonus == 0;
        const Material* drawn = object("Bonus").getComponent<Renderer>()->drawnMaterial(0);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->mainTexture.empty(), dead);
        EXPECT_EQ(object("BonusB").getComponent<Renderer>()->drawnMaterial(0)->mainTexture.empty(),
                  false)
            << "the player's side has all seven";
        cross();
        reachBonus();
        comeHome();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].defendersAtStart, c.defenders);
        EXPECT_EQ(records[0].line, RaidLine::Bonus);
        EXPECT_EQ(records[0].points[0].bonus, c.bonus);
        EXPECT_EQ(score(TeamSide::TeamA).totalScore, c.bonus);
        EXPECT_EQ(card("Headline"), c.headline);
        EXPECT_EQ(card("Detail"), c.detail);
    }
}

// The computer's last defender touched: two all-out points to the player's
// side, the whole side back at once (in the order they went out), and the
// half goes on to the defence that was due.
TEST_F(RulesMatch, AnAllOutIsWorthTwoAndTheSideComesBackWholeAsTheHalfGoesOn) {
    play(Rules::League);
    outBefore(TeamSide::TeamB, {4, 0, 1, 5, 2, 3});
    cross();
    touch(6);
    comeHome();
    ASSERT_EQ(records.size(), 1u);
    const RaidRecord& r = records[0];
    EXPECT_EQ(r.allOut, TeamSide::TeamB);
    EXPECT_EQ(r.points[0].touch, 1);
    EXPECT_EQ(r.points[0].allOut, 2);
    EXPECT_EQ(r.back[1], (std::vector<int>{4, 0, 1, 5, 2, 3, 6}));
    EXPECT_EQ(r.score[0], 3);
    EXPECT_EQ(card("Detail"), teamAt(1).shortName + " ALL OUT: " + teamAt(0).shortName + " +2");
    seconds(12);  // the card, the pop-up and the celebration
    EXPECT_FALSE(component<GameManager>().halfEnded());
    EXPECT_EQ(score(TeamSide::TeamA).totalScore, 3);
    EXPECT_EQ(score(TeamSide::TeamA).allout, 2);
    EXPECT_EQ(tally(TeamSide::TeamB).outPlayerCount, 0);
    for (int slot = 0; slot < 7; ++slot) {
        const std::string n = std::to_string(slot + 1);
        EXPECT_TRUE(object(("Enemy " + n).c_str()).activeSelf()) << n;
        EXPECT_FALSE(object(("Team B Bench " + n).c_str()).activeSelf()) << n;
        EXPECT_FALSE(tally(TeamSide::TeamB).isOut(slot)) << n;
    }
    ASSERT_TRUE(object("Go Defend").activeInHierarchy()) << "the defence that was due";
    object("Go Defend").getComponent<Button>()->click();
    frames(2);
    EXPECT_TRUE(object("Computer Raider").activeInHierarchy());
}

// The clock running out while an all-out is still being shown: the two
// points still count, and the half ends once, by the clock.
TEST_F(RulesMatch, AnAllOutTheClockCutsShortStillCountsAndTheHalfEndsOnce) {
    play(Rules::League);
    int halfEnds = 0;
    component<GameManager>().firstHalf.add([&] { ++halfEnds; });
    outBefore(TeamSide::TeamB, {4, 0, 1, 5, 2, 3});
    cross();
    touch(6);
    comeHome();
    ASSERT_EQ(records.size(), 1u);
    component<Timer>().timerDuration = 0.05f;  // out within the next few frames
    seconds(12);
    EXPECT_EQ(halfEnds, 1);
    EXPECT_EQ(score(TeamSide::TeamA).allout, 2);
    EXPECT_EQ(score(TeamSide::TeamA).totalScore, 3);
    EXPECT_EQ(stored("GameHalfIndex"), 1);
}

// A hold by three on the mat is a super tackle worth two, by four a tackle
// worth one; each point brings back one of the holders' side, the first out
// first.
TEST_F(RulesMatch, AHoldByThreeOrFewerIsASuperTackleWorthTwo) {
    struct Case {
        std::vector<int> outBefore;  // team B's
        int points;
        bool super;
        const char* headline;
        std::vector<int> back;
    };
    const Case cases[] = {
        {{2, 0, 5}, 1, false, "TACKLE!", {2}},
        {{2, 0, 5, 1}, 2, true, "SUPER TACKLE!", {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headline);
        records.clear();
        play(Rules::League);
        outBefore(TeamSide::TeamB, c.outBefore);
        cross();
        raider().HeldBy(object("Enemy 7"));  // as a defender's hold lands
        seconds(1.4);                        // the fall, then the raid closes
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].points[1].tackle, c.points);
        EXPECT_EQ(records[0].superTackle, c.super);
        EXPECT_EQ(records[0].back[1], c.back);
        EXPECT_EQ(tally(TeamSide::TeamB).outPlayerCount,
                  static_cast<int>(c.outBefore.size() - c.back.size()));
        EXPECT_EQ(card("Headline"), c.headline);
        EXPECT_EQ(card("Points"), teamAt(1).shortName + " +" + std::to_string(c.points));
    }
}

}  // namespace
}  // namespace kr::test
