#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Teams.h"
#include "match/GameManager.h"
#include "match/Rules.h"
#include "match/Score.h"
#include "match/TieBreak.h"
#include "match/Timer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "raid/PlayerController.h"
#include "raid/RaidBook.h"
#include "raid/RaidSelectionPlayer.h"
#include "raid/TeamBRaiderController.h"
#include "raid/TeamSets.h"
#include "scenes/match/MatchScene.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

constexpr TeamSide A = TeamSide::TeamA;
constexpr TeamSide B = TeamSide::TeamB;
constexpr int kLevel = 20;  // both sides' score at full time

// A match level at full time in the real match scene, under League rules:
// how full time leads to the tie-break, and the tie-break's raids played
// through the raiders' own operations, each noted in the raid book.
class TieBreakTest : public MatchFixture {
protected:
    std::vector<RaidRecord> raids;  // every raid over, as the book handed it on

    void setUp(int toss, bool league, int half) {
        saveSetUp(engine.settings(), 0, 1, toss);
        engine.settings().setInt("Fresh Game", 1);
        engine.settings().setInt(kRulesKey,
                                 static_cast<int>(league ? Rules::League : Rules::Classic));
        engine.settings().setInt("GameHalfIndex", half);
        setStoredScores(0);
        engine.settings().setInt("AtotalScore", kLevel);
        engine.settings().setInt("BtotalScore", kLevel);
    }
    void load() {
        if (!registered_) registerScenes(60);
        registered_ = true;
        engine.scenes().loadNow(kMatchScene);
        frames(2);
    }
    void noteTheRaids() {
        component<RaidBook>().raidOver.add([this](const RaidRecord& r) { raids.push_back(r); });
    }
    // A tie-break scene as the full-time panel loads it, level at kLevel.
    void startTieBreak(int toss) {
        setUp(toss, true, kTieBreakHalf);
        load();
        noteTheRaids();
    }

    bool shows(const char* name) { return object(name).activeInHierarchy(); }
    std::string line(const char* name) { return object(name).getComponent<Text>()->text(); }
    Button& button(const char* name) { return *object(name).getComponent<Button>(); }
    PlayerController& player() { return component<PlayerController>(); }
    TeamBRaiderController& computer() { return component<TeamBRaiderController>(); }

    // On through a raid's card and celebration to the next turn's control
    // (or the end screen), as a player taps them away.
    void toTheNextTurn(const char* go) {
        for (int i = 0; i < 60 * 20; ++i) {
            if (shows(kEndScreen)) return;
            if (shows(go) && button(go).clickable()) return;
            if (shows("Raid Outcome")) button("Raid Outcome").click();
            if (shows("Skip Celebration")) button("Skip Celebration").click();
            frames(1);
        }
        FAIL() << "no turn came with " << go;
    }
    void untilTheRaidIsOver(std::size_t before) {
        for (int i = 0; i < 60 * 10 && raids.size() == before; ++i) frames(1);
        ASSERT_GT(raids.size(), before) << "the raid never ended";
    }

    enum class Raid { Held, Bonus, Empty };
    // The player raids: over the centre line, then held, up to the bonus
    // line and home, or home with nothing reached.
    void playerRaids(Raid how) {
        toTheNextTurn("Go Raid");
        ASSERT_FALSE(shows(kEndScreen));
        object("Line-up A 1").getComponent<RaidSelectionPlayer>()->onTapped();
        button("Go Raid").click();
        frames(1);
        const std::size_t before = raids.size();
        Joystick& stick = *object("Raid Joystick").getComponent<Joystick>();
        for (int i = 0; i < 80; ++i) {
            stick.holdValue({0, 1});
            frames(1);
        }
        stick.endDrag();
        ASSERT_TRUE(player().isBackOnCenter) << "across the centre line";
        if (how == Raid::Held) player().Catched();
        if (how == Raid::Bonus) {
            object("Raider").transform().setPosition({-0.7f, 0, 4.5f});
            frames(2);
            ASSERT_TRUE(player().isBonusTaken);
            object("Raider").transform().setPosition({-0.7f, 0, 0.6f});  // clear of the holds
        }
        for (int i = 0; i < 240 && how != Raid::Held && player().isBackOnCenter; ++i) {
            stick.holdValue({0, -1});
            frames(1);
        }
        stick.endDrag();
        untilTheRaidIsOver(before);
    }
    // The computer raids, and is held as he crosses.
    void computerIsHeld() {
        toTheNextTurn("Go Defend");
        ASSERT_FALSE(shows(kEndScreen));
        button("Go Defend").click();
        const std::size_t before = raids.size();
        for (int i = 0; i < 600 && !computer().isBackOnCenter; ++i) frames(1);
        ASSERT_TRUE(computer().isBackOnCenter) << "across the centre line";
        computer().Catched();
        untilTheRaidIsOver(before);
    }
    // One side's raid held: the other side's point.
    void held(TeamSide raiding) {
        if (raiding == A)
            playerRaids(Raid::Held);
        else
            computerIsHeld();
    }
    void toTheEnd() {
        toTheNextTurn("Go Raid");
        seconds(5);
        ASSERT_TRUE(shows(kEndScreen));
    }

private:
    bool registered_ = false;
};

// At full time the scores decide: level under League goes on to the
// tie-break, through its panel, the match so far kept; level under Classic
// is a draw, and a lead under League is won in normal time.
TEST_F(TieBreakTest, FullTimeLevelUnderLeagueGoesOnToTheTieBreak) {
    struct Case {
        const char* what;
        bool league;
        int liveA, liveB;  // the second half's points
        bool tieBreak;
        const char* howWon;
    };
    const Case cases[] = {
        {"League, level", true, 7, 7, true, nullptr},
        {"League, team A ahead", true, 8, 7, false, "won in normal time"},
        {"Classic, level", false, 7, 7, false, nullptr},
    };
    for (const Case& c : cases) {
        setUp(0, c.league, 1);
        load();
        object("Team A Score").getComponent<Score>()->AddScore(c.liveA);
        object("Team B Score").getComponent<Score>()->AddScore(c.liveB);
        component<Timer>().timerDuration = 0.05f;
        seconds(5);
        EXPECT_EQ(shows(kTieBreakPanel), c.tieBreak) << c.what;
        EXPECT_EQ(shows(kEndScreen), !c.tieBreak) << c.what;
        if (!c.tieBreak) {
            if (c.league)
                EXPECT_EQ(line("End How Won"), teamAt(0).name + " " + c.howWon) << c.what;
            else
                EXPECT_EQ(scene().find("End How Won"), nullptr) << "Classic's end screen as before";
            continue;
        }
        EXPECT_EQ(stored("GameHalfIndex"), kTieBreakHalf);
        button(kTieBreakButton).click();
        frames(2);
        EXPECT_EQ(stored("AtotalScore"), kLevel + 7) << "both halves kept for the tie-break";
        EXPECT_EQ(stored("BtotalScore"), kLevel + 7);
        EXPECT_EQ(line("Half Title"), kTieBreakTitle);
        EXPECT_TRUE(shows("Tie-break Raids Left"));
        EXPECT_FALSE(shows("Minutes")) << "the clock stands still in a tie-break";
        EXPECT_EQ(line("Tie-break Raids Left"), "10 raids left");
        seconds(3);
        EXPECT_FALSE(shows(kEndScreen)) << "no clock runs it out";
    }
}

// Every raid held, from the side that raided first (the computer, by the
// toss): the sides take turns, each raid must score, and level after the
// ten the first raiders' golden raid settles it: held, they lose.
TEST_F(TieBreakTest, TheSidesTakeTurnsEachRaidMustScoreAndLevelAfterTenAGoldenRaidFollows) {
    startTieBreak(1);
    for (std::size_t raid = 0; raid < 10; ++raid) {
        const TeamSide raiding = raid % 2 == 0 ? B : A;
        held(raiding);
        ASSERT_EQ(raids.size(), raid + 1);
        EXPECT_EQ(raids.back().raiding, raiding) << "raid " << raid;
        EXPECT_TRUE(raids.back().doOrDie) << "raid " << raid;
        EXPECT_EQ(raids.back().half, kTieBreakHalf);
        if (raid == 3) {
            EXPECT_EQ(line("Tie-break Raids Left"), "6 raids left");
        }
    }
    EXPECT_EQ(raids.back().score, (std::array<int, 2>{kLevel + 5, kLevel + 5}));
    EXPECT_EQ(line("Half Title"), kGoldenRaidTitle);
    EXPECT_EQ(line("Tie-break Raids Left"), "golden raid");
    computerIsHeld();  // the golden raid, the computer's as it raided first
    toTheEnd();
    EXPECT_EQ(raids.size(), 11u);
    EXPECT_EQ(line("End How Won"), teamAt(0).name + " won on a golden raid");
    EXPECT_EQ(line("End A Total"), std::to_string(kLevel + 6));
    EXPECT_EQ(line("End B Total"), std::to_string(kLevel + 5));
}

// The player raided first and his golden raid scores: he wins by it.
TEST_F(TieBreakTest, APointOnTheGoldenRaidWinsIt) {
    startTieBreak(0);
    for (int raid = 0; raid < 10; ++raid) held(raid % 2 == 0 ? A : B);
    ASSERT_EQ(raids.size(), 10u);
    EXPECT_EQ(raids.back().score, (std::array<int, 2>{kLevel + 5, kLevel + 5}));
    playerRaids(Raid::Bonus);
    EXPECT_EQ(raids.back().pointsOf(A).bonus, 1) << "the bonus counts in a tie-break";
    toTheEnd();
    EXPECT_EQ(line("End How Won"), teamAt(0).name + " won on a golden raid");
}

// Ahead after the five each, the match is won on the tie-break, with no
// golden raid. The player's empty raid is a do-or-die raid lost: he goes out
// and the defenders score.
TEST_F(TieBreakTest, AheadAfterTheFiveEachWinsOnTheTieBreak) {
    startTieBreak(0);
    const Raid playersRaids[] = {Raid::Empty, Raid::Bonus, Raid::Held, Raid::Held, Raid::Held};
    for (const Raid raid : playersRaids) {
        playerRaids(raid);
        computerIsHeld();
    }
    const RaidRecord& empty = raids.front();
    EXPECT_EQ(empty.out[0].size(), 1u) << "out on a do-or-die raid that scored nothing";
    EXPECT_EQ(empty.pointsOf(B).tackle, 1);
    ASSERT_EQ(raids.size(), 10u);
    EXPECT_EQ(raids.back().score, (std::array<int, 2>{kLevel + 6, kLevel + 4}));
    toTheEnd();
    EXPECT_EQ(raids.size(), 10u) << "no golden raid";
    EXPECT_EQ(line("End How Won"), teamAt(0).name + " won on the tie-break");
}

// Against five defenders the bonus line still scores in a tie-break, as if
// six defended, and it is drawn as a line in play.
TEST_F(TieBreakTest, TheBonusLineCountsAsIfSixDefended) {
    startTieBreak(0);
    const int twoOut[] = {0, 1};
    putOut(player().other, twoOut);
    frames(1);
    const Material* drawn = object("Bonus").getComponent<Renderer>()->drawnMaterial(0);
    ASSERT_NE(drawn, nullptr);
    EXPECT_FALSE(drawn->mainTexture.empty()) << "not dimmed";
    playerRaids(Raid::Bonus);
    EXPECT_EQ(raids.back().defendersAtStart, 5);
    EXPECT_EQ(raids.back().pointsOf(A).bonus, 1);
}

}  // namespace
}  // namespace kr::test
