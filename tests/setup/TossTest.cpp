/*
 * Plays the coin toss with a queued side of the coin, and checks what it raises at once and what
 * it shows four seconds later. DoToss compares the coin with tossValue, which holds the player's
 * call before the toss and the outcome after it, 0 for won and 1 for lost. Turning the screen off
 * restores the look from before the toss but leaves that outcome in place.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/setup/MenuFixture.h"

namespace kr::test {
namespace {

class TossTest : public MenuFixture {
protected:
    int wonRaised = 0, lostRaised = 0;

    void SetUp() override {
        load();
        toss->won.add([this] { ++wonRaised; });
        toss->loose.add([this] { ++lostRaised; });
    }
    // Tosses with the coin falling on `side`.
    void tossOn(int side) {
        // Queued before DoToss, which draws the side from the engine's random numbers.
        engine.random().queueInt(side);
        toss->DoToss();
    }
    static std::string pattern(const std::vector<GameObject*>& objects) {
        std::string s;
        for (const GameObject* o : objects) s += o->activeSelf() ? '1' : '0';
        return s;
    }
    void expectBeforeTheTossLook() {
        EXPECT_EQ(pattern(results), "00");
        EXPECT_EQ(pattern(letsToss), "11");
        EXPECT_EQ(pattern(resultPanel), "0");
        EXPECT_TRUE(goButton->activeSelf());
        EXPECT_FALSE(playButton->activeSelf());
        EXPECT_FALSE(tossing->activeSelf());
    }
};

struct TossCase {
    const char* name;
    std::optional<int> call;  // none: the player never called
    int side;
    bool won;
};

void PrintTo(const TossCase& c, std::ostream* os) {
    *os << c.name;
}

class TossOutcome : public TossTest, public ::testing::WithParamInterface<TossCase> {};

TEST_P(TossOutcome, TheCallDecidesAndTheResultFollowsFourSecondsLater) {
    const TossCase& c = GetParam();
    if (c.call) toss->TossSelection(*c.call);
    tossOn(c.side);

    const int outcome = c.won ? 0 : 1;
    EXPECT_EQ(wonRaised, c.won ? 1 : 0);
    EXPECT_EQ(lostRaised, c.won ? 0 : 1);
    EXPECT_EQ(toss->tossValue, outcome);
    EXPECT_EQ(toss->tossResult, outcome);
    EXPECT_TRUE(tossing->activeSelf());
    EXPECT_FALSE(goButton->activeSelf());
    EXPECT_EQ(pattern(animations), c.won ? "10" : "01");

    // 3.9 and then 0.2 more make 4.1 seconds, so the two checks lie on either side of the
    // four-second mark.
    seconds(3.9);
    EXPECT_EQ(pattern(results), "00") << "not before four seconds";
    EXPECT_FALSE(playButton->activeSelf());

    seconds(0.2);
    EXPECT_EQ(pattern(results), c.won ? "10" : "01");
    EXPECT_TRUE(playButton->activeSelf());
    EXPECT_EQ(pattern(letsToss), "00");
    EXPECT_EQ(pattern(resultPanel), "1");
    EXPECT_FALSE(goButton->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TossOutcome,
    ::testing::Values(TossCase{"CallOneSideOneWins", 1, 1, true},
                      TossCase{"CallZeroSideOneLoses", 0, 1, false},
                      TossCase{"NoCallIsCallZeroAndWinsOnZero", std::nullopt, 0, true},
                      TossCase{"NoCallIsCallZeroAndLosesOnOne", std::nullopt, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TossTest, ASecondTossWithoutANewCallComparesWithTheHeldOutcome) {
    toss->TossSelection(0);
    tossOn(1);  // lost: the held outcome is now 1
    seconds(4.1);
    ASSERT_EQ(toss->tossValue, 1);

    // No call was made since the loss, so the coin's 1 meets the held 1 and wins, and tossValue
    // becomes 0. With the first call still in force, 0 against 1 would lose.
    tossOn(1);
    EXPECT_EQ(wonRaised, 1);
    EXPECT_EQ(toss->tossValue, 0);
    EXPECT_EQ(pattern(animations), "10");
}

TEST_F(TossTest, APauseHoldsTheResultBack) {
    tossOn(0);
    seconds(1.0);
    engine.time().setTimeScale(0);
    seconds(20.0);
    EXPECT_FALSE(playButton->activeSelf());
    engine.time().setTimeScale(1);
    // Only 1.0 second has counted so far, as the 20 seconds passed at time scale 0; 2.9 more make
    // 3.9, and the last 0.2 pass four.
    seconds(2.9);
    EXPECT_FALSE(playButton->activeSelf());
    seconds(0.2);
    EXPECT_TRUE(playButton->activeSelf());
}

TEST_F(TossTest, LeavingTheScreenResetsItsLookAndDropsAPendingResult) {
    toss->TossSelection(1);
    tossOn(0);  // lost
    seconds(1.0);
    tossScreen->setActive(false);
    expectBeforeTheTossLook();

    tossScreen->setActive(true);
    // Together with the second before leaving, this runs past four seconds, so a result still
    // pending would show here.
    seconds(5.0);
    expectBeforeTheTossLook();
    EXPECT_EQ(toss->tossValue, 1) << "the outcome stays until the next toss";
}

TEST_F(TossTest, LeavingAfterTheResultResetsTheLookAndKeepsTheOutcome) {
    tossOn(0);  // won
    seconds(4.1);
    ASSERT_TRUE(playButton->activeSelf());
    tossScreen->setActive(false);
    expectBeforeTheTossLook();
    EXPECT_EQ(toss->tossValue, 0);
}

}  // namespace
}  // namespace kr::test
