#include "platform/time/StepClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kr::test {
namespace {

constexpr double kStep = StepClock::kStep;

// Display frames of any rate, even and uneven, play the steps of the time
// gone by: a run's length in steps never depends on the frame rate.
TEST(StepClock, EveryFrameRatePlaysTheStepsOfTheTimeGoneBy) {
    struct Case {
        const char* name;
        double frame;   // seconds
        double jitter;  // seconds, alternately early and late
    };
    for (const Case c :
         {Case{"30 Hz", 1.0 / 30, 0}, Case{"60 Hz", 1.0 / 60, 0}, Case{"144 Hz", 1.0 / 144, 0},
          Case{"60 Hz, vsync jitter", 1.0 / 60, 0.002}, Case{"75 Hz, uneven", 1.0 / 75, 0.004}}) {
        StepClock clock;
        long steps = 0;
        double wall = 0;
        for (int i = 0; wall < 10 - 1e-9; ++i) {
            const double frame = c.frame + (i % 2 == 0 ? c.jitter : -c.jitter);
            wall += frame;
            steps += clock.advance(frame);
        }
        EXPECT_NEAR(static_cast<double>(steps), wall / kStep, 1.0) << c.name;
    }
}

// Frames a little early or late against the steps (vsync's jitter) each
// still find one step, never none and then two.
TEST(StepClock, FramesAtTheStepsRateRunOneStepEach) {
    StepClock clock;
    for (int i = 0; i < 600; ++i) {
        const double frame = kStep + (i % 3 == 0 ? 0.003 : -0.0015);
        ASSERT_EQ(clock.advance(frame), 1) << "frame " << i;
    }
}

TEST(StepClock, AStallCatchesUpAFewStepsAndDropsTheRest) {
    StepClock clock;
    EXPECT_EQ(clock.advance(2.0), StepClock::kMostSteps);
    EXPECT_EQ(clock.advance(kStep), 1) << "the next frame is an ordinary one again";
    EXPECT_GE(clock.fraction(), 0.0);
    EXPECT_LT(clock.fraction(), 1.0);
}

TEST(StepClock, NoTimeOrNonsensePlaysNothing) {
    StepClock clock;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (const double t : {0.0, -1.0, std::nan(""), -kInfinity}) EXPECT_EQ(clock.advance(t), 0);
    EXPECT_EQ(clock.advance(kInfinity), 0) << "not a stall to catch up: no time at all";
}

TEST(StepClock, ResetForgetsTimeOwed) {
    StepClock clock;
    clock.advance(kStep * 0.9);  // nearly a step owed, with the half it starts with
    clock.reset();
    EXPECT_EQ(clock.advance(kStep * 0.4), 0);
    EXPECT_EQ(clock.advance(kStep * 0.2), 1);
}

}  // namespace
}  // namespace kr::test
