#include <gtest/gtest.h>

#include <string>

#include "match/RaidTimer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/scenes/TurnPlayFixture.h"

namespace kr::test {
namespace {

// What the screen tells a player about the raid he is in.
class RaidCuesTest : public TurnPlayFixture {
protected:
    std::string secondsShown() { return object("Raid Seconds").getComponent<Text>()->text(); }
};

TEST_F(RaidCuesTest, TheRaidClockCountsItsWholeSecondsDownUnderItsBar) {
    beginRaid();
    EXPECT_EQ(secondsShown(), "30") << "a full bar before the raid";
    walkForward();  // the raid starts as he crosses the centre line
    ASSERT_TRUE(raider().isBackOnCenter);
    const RaidTimer& clock = *object("Raid Clock").getComponent<RaidTimer>();
    const Image& bar = *object("Raid Bar").getComponent<Image>();
    ASSERT_GT(clock.timerDuration, 29.1f);
    struct Case {
        double after;  // seconds on from the row before
        const char* shown;
    };
    const Case cases[] = {
        {clock.timerDuration - 29.05f, "30"},  // just over 29 left: still 30
        {0.1, "29"},
        {1.0, "28"},
    };
    for (const Case& c : cases) {
        seconds(c.after);
        EXPECT_EQ(secondsShown(), c.shown) << clock.timerDuration;
        EXPECT_NEAR(bar.fillAmount() * 30, clock.timerDuration, 0.05f) << "the bar agrees";
    }
    EXPECT_NE(shownTexts().find("28 | "), std::string::npos) << "it is drawn";
}

}  // namespace
}  // namespace kr::test
