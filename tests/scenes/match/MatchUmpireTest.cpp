#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameEngine.h"
#include "match/PlayerSelection.h"
#include "match/Score.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/ui/Text.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

// The umpire of the real match scene as the player sees him between raids:
// the arm he raises points at the scoring team's number on the board, and
// with the arm up that number shows the team's total.
class MatchUmpireTest : public MatchFixture {
protected:
    void SetUp() override { startFreshMatch(); }
    PlayerSelection& turns() { return component<PlayerSelection>(); }
    Score& score(const char* team) { return *object(team).getComponent<Score>(); }
    std::string board(const char* team) { return score(team).scoreT->text(); }
    // How far the umpire's figure reaches on the screen to the left and to
    // the right of where he stands, in pixels.
    std::pair<float, float> reach() {
        const Vector3 feet = object("Umpire").transform().position();
        const float at = findMainCamera(scene())->worldToViewportPoint(feet).x * 1280;
        float left = 0, right = 0;
        for (const WorldItem& item : buildDrawList(scene()).world)
            if (const auto* t = std::get_if<WorldTriangle>(&item);
                t && t->object == "Umpire Figure")
                for (const Vector2& p : t->points) {
                    left = std::max(left, at - p.x);
                    right = std::max(right, p.x - at);
                }
        return {left, right};
    }
};

TEST_F(MatchUmpireTest, HisSignalPointsAtTheScoringTeamsNumberAndRefreshesItWithTheArmUp) {
    struct Case {
        int side;  // the sequencer's Replay: 0 signals for team A, 1 for team B
        const char* signalled;
        const char* other;
        bool pointsLeft;  // team A's number is the board's left one
    };
    for (const Case& c : {Case{0, "Team A Score", "Team B Score", true},
                          Case{1, "Team B Score", "Team A Score", false}}) {
        score(c.signalled).totalScore = 5;  // points the board has not shown yet
        score(c.other).totalScore = 3;
        const std::string otherBefore = board(c.other);
        object("Umpire").setActive(true);
        frames(2);
        const auto [leftStanding, rightStanding] = reach();
        turns().Replay(c.side);
        frames(3);
        EXPECT_NE(board(c.signalled), "5") << c.side << ": not before the arm is up";
        seconds(0.5);
        const auto [left, right] = reach();
        const float towards = c.pointsLeft ? left - leftStanding : right - rightStanding;
        const float away = c.pointsLeft ? right - rightStanding : left - leftStanding;
        EXPECT_GT(towards, 10) << c.side << ": his arm out, pixels further that way";
        EXPECT_LT(away, 3) << c.side << ": and not the other";
        EXPECT_EQ(board(c.signalled), "5") << c.side;
        EXPECT_EQ(board(c.other), otherBefore) << c.side << ": the other number waits";
        EXPECT_EQ(object("Umpire Figure").getComponent<Animator>()->currentStateName(),
                  c.side == 0 ? "Right" : "Left");
        object("Umpire").setActive(false);
        frames(1);
    }
}

// The sequencer gives the one signal; the umpire shown again on his own
// adds none, so he never signals both ways.
TEST_F(MatchUmpireTest, ShownWithoutTheSequencersSignalHeStandsStill) {
    turns().Replay(1);
    frames(1);
    object("Umpire").setActive(false);
    frames(1);
    object("Umpire").setActive(true);
    frames(2);
    Animator& signal = *object("Umpire Figure").getComponent<Animator>();
    EXPECT_EQ(signal.currentStateName(), "Stand");
    EXPECT_FALSE(signal.isTriggerSet("Left") || signal.isTriggerSet("Right"));
    EXPECT_EQ(engine.log().errorCount(), 0);
}

}  // namespace
}  // namespace kr::test
