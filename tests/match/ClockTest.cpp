/*
 * Runs the match clock and the raid clock frame by frame in a small scene and checks their texts,
 * bar and end events. Each test calls build() first, which loads the scene and points the fixture
 * at its components. The match clock then counts only after StartTheTimer, and the raid tests set
 * their clock going with Reset. Remaining time and the seconds counter are separate fields of the
 * match clock, so several tests look at both.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "match/RaidTimer.h"
#include "match/Timer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

TEST(TimerSecondCalculator, GivesTheSecondsPartOfATotal) {
    // The result is rounded and does not wrap: 59.7 gives 60, neither 59 nor 0. Whole totals lose
    // their full minutes, so 150 gives 30.
    const std::vector<std::pair<float, int>> cases = {{150, 30}, {125, 5}, {300, 0},    {90, 30},
                                                      {0, 0},    {61, 1},  {59.7f, 60}, {5, 5}};
    for (const auto& [total, expected] : cases)
        EXPECT_EQ(Timer::SecondCalculator(total), expected) << total;
}

// A scene holding one match clock and one raid clock, built by hand.
class ClockTest : public MatchFixture {
protected:
    // Both point at components owned by the loaded scene, so they are null before build() and
    // valid only while that scene lives.
    Timer* timer = nullptr;
    RaidTimer* raidTimer = nullptr;
    int timeOverCalls = 0;
    int timerStopCalls = 0;

    void build(float halfLength, float raidLength) {
        // The lengths are captured by copy, so the registered function does not depend on
        // build()'s parameters still existing.
        engine.scenes().registerScene(9, "Clocks", [=, this](Scene& s) {
            GameObject& clock = s.createObject("Clock");
            timer = &clock.addComponent<Timer>();
            timer->timerDuration = halfLength;
            // The dash marks a text the clock has not written yet, which lets a test tell
            // untouched from zero.
            timer->minute = s.createObject("Minutes").addComponent<Text>("-");
            timer->second = s.createObject("Seconds").addComponent<Text>("-");
            timer->timeOver.add([this] { ++timeOverCalls; });
            raidTimer = &s.createObject("Raid Clock").addComponent<RaidTimer>();
            raidTimer->raidTime = raidLength;
            raidTimer->raidLine = s.createObject("Raid Bar").addComponent<Image>();
            raidTimer->timerStop.add([this] { ++timerStopCalls; });
        });
        engine.scenes().loadNow(9);
    }
    std::string shown() const { return timer->minute->text() + ":" + timer->second->text(); }
    float bar() const { return raidTimer->raidLine->fillAmount(); }
};

TEST_F(ClockTest, FiveMinuteHalfCountsFourAndSixtyAndShowsFiveMinutesThenCountsDown) {
    build(300, 20);
    frames(1);  // the start step; the clock is not running yet
    EXPECT_EQ(timer->seconds, 0.0f);
    EXPECT_EQ(shown(), "-:-") << "nothing is written before the clock runs";
    timer->StartTheTimer();
    frames(1);
    // A full 300 s is held as 4 minutes and 60 seconds, not 5 and 0. The next frame takes the
    // counter to about 59.98, which is cut down to 59.
    EXPECT_EQ(timer->minutes, 4.0f);
    EXPECT_EQ(timer->seconds, 60.0f);
    EXPECT_EQ(shown(), "5:00") << "the counter's 60 reads as the next minute";
    frames(1);
    EXPECT_EQ(shown(), "4:59");
}

TEST_F(ClockTest, ShowsMinutesAndTwoDigitSeconds) {
    // What is left and the seconds counter as a frame begins, and what the
    // clock shows after that frame.
    struct Case {
        float remaining;
        float counter;
        const char* shows;
    };
    // Seconds are cut, not rounded: 0.5 left shows 0:00. In the last case a frame of 1/60 s takes
    // both values below zero, and the clock must still show 0:00.
    const Case cases[] = {
        {249.5f, 9.5f, "4:09"},  {122.5f, 2.5f, "2:02"},
        {59.5f, 59.5f, "0:59"},  {0.5f, 0.5f, "0:00"},
        {600.5f, 0.5f, "10:00"}, {240.0f, 0.0f, "4:00"},  // the counter wraps: 3 and 60
        {0.01f, 0.005f, "0:00"}};
    build(300, 20);
    frames(1);
    for (const Case& c : cases) {
        timer->timerDuration = c.remaining;
        timer->seconds = c.counter;
        timer->StartTheTimer();
        frames(1);
        EXPECT_EQ(shown(), c.shows) << c.remaining << " " << c.counter;
    }
}

TEST_F(ClockTest, NinetySecondHalfStartsItsSecondsAtThirty) {
    build(90, 20);
    frames(1);
    // The start step has already set this, before the clock runs: 90 s is one full minute and 30
    // s.
    EXPECT_EQ(timer->seconds, 30.0f);
    timer->StartTheTimer();
    frames(1);
    EXPECT_EQ(shown(), "1:29");
}

TEST_F(ClockTest, StoppedClockKeepsItsTextsAndRestartContinues) {
    build(90, 20);
    timer->StartTheTimer();
    seconds(10);
    timer->StopTheTimer();
    const std::string before = shown();
    const float remaining = timer->timerDuration;
    seconds(5);
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(timer->timerDuration, remaining);
    timer->StartTheTimer();
    frames(1);
    // The restart goes on from the stopped value, one frame less, and does not go back to the
    // length of the half.
    EXPECT_NEAR(timer->timerDuration, remaining - kFrame, 1e-4);
}

TEST_F(ClockTest, RunningOutRaisesTimeOverOnceAndNeverShowsMinusOne) {
    build(2.5f, 20);
    timer->StartTheTimer();
    std::vector<std::string> shownTexts;
    // 400 frames are over 6 s for a half of 2.5 s, so a second time-over would have ample time to
    // show up.
    for (int i = 0; i < 400; ++i) {
        frames(1);
        shownTexts.push_back(shown());
    }
    EXPECT_EQ(timeOverCalls, 1);
    EXPECT_FALSE(timer->isTimerStart);
    // A dash would mean either a negative number or a text never written since build().
    for (const std::string& s : shownTexts) EXPECT_EQ(s.find('-'), std::string::npos) << s;
    EXPECT_EQ(shownTexts.back().substr(0, 2), "0:");
}

TEST_F(ClockTest, TimeOverComesOneFrameAfterTheTimeWentBelowZero) {
    build(0.05f, 20);
    timer->StartTheTimer();
    frames(3);  // 0.05 - 3/60 is just below zero
    EXPECT_LT(timer->timerDuration, 0.0f);
    EXPECT_EQ(timeOverCalls, 0);
    // The frame that passes zero only subtracts; the next one finds the time below zero and raises
    // the event.
    frames(1);
    EXPECT_EQ(timeOverCalls, 1);
}

TEST_F(ClockTest, RaidBarEmptiesOverTheRaidThenStopsOnce) {
    build(300, 20);
    frames(1);
    raidTimer->Reset();
    frames(1);
    // One frame of a 20 s raid takes 1/1200 off the bar, leaving about 0.999.
    EXPECT_LT(bar(), 1.0f);
    EXPECT_GT(bar(), 0.99f);
    seconds(10);
    EXPECT_NEAR(bar(), 0.5f, 0.01f);
    // The extra 0.1 s carries the clock safely past 20 s in spite of rounding.
    seconds(10.1);
    EXPECT_EQ(bar(), 0.0f);
    EXPECT_EQ(timerStopCalls, 1);
    seconds(5);
    EXPECT_EQ(timerStopCalls, 1);
    EXPECT_FALSE(raidTimer->isRaidStart);
    // Called on the class, not on an object, yet it restarts the raid clock living in the scene.
    RaidTimer::RESET();
    EXPECT_TRUE(raidTimer->isRaidStart);
    EXPECT_EQ(raidTimer->timerDuration, 20.0f) << "a new raid starts full";
}

TEST_F(ClockTest, IsTimerStartFreezesAndResumesTheBar) {
    build(300, 20);
    frames(1);
    raidTimer->Reset();
    seconds(5);
    raidTimer->IsTimerStart(false);
    const float frozen = bar();
    seconds(5);
    EXPECT_EQ(bar(), frozen);
    raidTimer->ISTIMERSTART(true);
    seconds(1);
    // One second is a twentieth of the raid, 0.05 of the bar; the tolerance equals 0.1 s.
    EXPECT_NEAR(bar(), frozen - 1.0f / 20.0f, 0.005f);
}

TEST_F(ClockTest, PauseHoldsBothClocks) {
    build(300, 20);
    frames(1);
    timer->StartTheTimer();
    raidTimer->Reset();
    frames(2);
    // Frames go on at scale zero, so the clocks hold only because they count scaled time.
    engine.time().setTimeScale(0);
    const float match = timer->timerDuration;
    const float raid = raidTimer->timerDuration;
    seconds(3);
    EXPECT_EQ(timer->timerDuration, match);
    EXPECT_EQ(raidTimer->timerDuration, raid);
}

}  // namespace
}  // namespace kr::test
