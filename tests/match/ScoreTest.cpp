/*
 * Exercises Score alone in a small scene: points reach their counter and the total at once, while
 * the scoreboard text waits for UpdateScore.
 */
#include <gtest/gtest.h>

#include "match/Score.h"
#include "platform/ui/Text.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

class ScoreTest : public MatchFixture {
protected:
    Score* score = nullptr;
    void SetUp() override {
        engine.scenes().registerScene(9, "Score", [this](Scene& s) {
            score = &s.createObject("Team A Score").addComponent<Score>();
            score->scoreT = s.createObject("Number").addComponent<Text>("0");
        });
        // Loading runs the builder, which sets score; the frame after it carries the component
        // past its start step.
        engine.scenes().loadNow(9);
        frames(1);
    }
};

TEST_F(ScoreTest, EachKindAddsToItsCounterAndTheTotal) {
    score->Raid(3);
    score->TacklePoint(1);
    score->Allout(1);
    score->AddScore(2);
    EXPECT_EQ(score->raid, 3);
    EXPECT_EQ(score->tacklePoint, 1);
    EXPECT_EQ(score->allout, 1);
    // The total is 3 + 1 + 1 + 2 = 7. The last 2 come from AddScore, which leaves the three
    // counters as they were.
    EXPECT_EQ(score->totalScore, 7);
    EXPECT_EQ(score->scoreT->text(), "0") << "points alone do not refresh the scoreboard";
    score->UpdateScore();
    EXPECT_EQ(score->scoreT->text(), "7");
}

TEST_F(ScoreTest, OutPlayersAreCountedApartFromPoints) {
    score->TotalPlayerOut(2);
    EXPECT_EQ(score->totalPlayers, 2);
    EXPECT_EQ(score->totalScore, 0);
    EXPECT_EQ(Score::instance, score);
}

}  // namespace
}  // namespace kr::test
