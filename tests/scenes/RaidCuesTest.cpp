/*
 * Checks the raid clock and the two hints that teach a new player what to do. The helpers stage a
 * touch and a walk home, and the tests look for texts among those drawn in the frame. A hint's
 * state is kept in a stored setting: 0 shows it, and 1, written once the player has followed it,
 * hides it in later turns. Each hint test therefore begins a second turn to see that the stored
 * value is heeded.
 */
#include <gtest/gtest.h>

#include <string>

#include "defence/TeamADefendPlayer.h"
#include "match/RaidTimer.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "raid/Identy.h"
#include "scenes/match/MatchCues.h"
#include "tests/scenes/TurnPlayFixture.h"

namespace kr::test {
namespace {

// What the screen tells a player about the raid he is in.
class RaidCuesTest : public TurnPlayFixture {
protected:
    std::string secondsShown() { return object("Raid Seconds").getComponent<Text>()->text(); }
    // Looks in the drawn texts joined into one string, so part of a hint is enough to find it.
    bool drawn(const std::string& text) { return shownTexts().find(text) != std::string::npos; }
    static constexpr const char* kRaidHint = "touch a defender";
    static constexpr const char* kDefenceHint = "Tap a green-marked defender";

    // One of team B's defenders, standing still, brushed by the raider's
    // body (close enough to touch, not to be held at once).
    void touchADefender() {
        // Queued before the defender is moved, so that the number is waiting when the touch comes.
        engine.random().queueInt(30);  // the touched defender does not hold
        GameObject& defender = object("Enemy 4");
        defender.getComponent<Animator>()->setSpeed(0);
        defender.transform().setPosition(object("Raider").transform().position() +
                                         Vector3{0.56f, 0, 0});
        frames(3);
        // A failed ASSERT in a helper leaves only the helper; the test that called it carries on.
        ASSERT_TRUE(defender.getComponent<Identy>()->isTouched);
        defender.transform().setPosition({3.5f, 0, 5});  // out of the way home
    }
    // isBackOnCenter is true while he is over the centre line and false once he is home, so the
    // walk ends when it turns false. The limit of 240 frames keeps a raider who is stuck from
    // hanging the test.
    void comeHome() {
        auto& stick = *object("Raid Joystick").getComponent<Joystick>();
        for (int i = 0; i < 240 && raider().isBackOnCenter; ++i) {
            stick.holdValue({0, -1});
            frames(1);
        }
        stick.endDrag();
        ASSERT_FALSE(raider().isBackOnCenter);
    }
};

TEST_F(RaidCuesTest, TheRaidClockCountsItsWholeSecondsDownUnderItsBar) {
    beginRaid();
    EXPECT_EQ(secondsShown(), "30") << "a full bar before the raid";
    walkForward();  // the raid starts as he crosses the centre line
    ASSERT_TRUE(raider().isBackOnCenter);
    const RaidTimer& clock = *object("Raid Clock").getComponent<RaidTimer>();
    const Image& bar = *object("Raid Bar").getComponent<Image>();
    // The first row waits until 29.05 seconds are left, so the clock must still be above that for
    // the wait to be positive.
    ASSERT_GT(clock.timerDuration, 29.1f);
    struct Case {
        double after;  // seconds on from the row before
        const char* shown;
    };
    // Seconds are rounded up. The rows leave about 29.05, 28.95 and 27.95 on the clock, shown as
    // 30, 29 and 28. The first wait is worked out here, before any time passes.
    const Case cases[] = {
        {clock.timerDuration - 29.05f, "30"},  // just over 29 left: still 30
        {0.1, "29"},
        {1.0, "28"},
    };
    for (const Case& c : cases) {
        seconds(c.after);
        EXPECT_EQ(secondsShown(), c.shown) << clock.timerDuration;
        // The bar is filled by the share of 30 seconds left: 28.95 seconds is a fill of 0.965.
        EXPECT_NEAR(bar.fillAmount() * 30, clock.timerDuration, 0.05f) << "the bar agrees";
    }
    // Drawn texts are joined with " | ", so this finds a text that ends in 28, not those digits in
    // the middle of another.
    EXPECT_NE(shownTexts().find("28 | "), std::string::npos) << "it is drawn";
}

TEST_F(RaidCuesTest, TheRaidHintShowsUntilARaidComesHomeFromATouch) {
    struct Case {
        const char* what;
        bool touch;
        bool held;
        // True only for a raid with a touch that also comes home; being held afterwards does not
        // count.
        bool followed;
    };
    const Case cases[] = {
        {"home from a touch", true, false, true},
        {"home without a touch", false, false, false},
        {"held after a touch", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each row, since the first one leaves the hint marked as followed.
        engine.settings().setInt(kRaidHintKey, 0);
        beginRaid();
        EXPECT_TRUE(drawn(kRaidHint)) << "a new player's raid";
        walkForward();
        if (c.touch) touchADefender();
        if (c.held) {
            raider().Catched();
            seconds(1.5);
        } else {
            comeHome();
        }
        EXPECT_EQ(stored(kRaidHintKey), c.followed ? 1 : 0);
        beginRaid();  // a later match
        EXPECT_EQ(drawn(kRaidHint), !c.followed);
    }
}

TEST_F(RaidCuesTest, TheDefenceHintGoesOnceAMarkedDefenderIsSentAtTheRaider) {
    beginDefence();
    ASSERT_TRUE(drawn(kDefenceHint));
    TeamADefendPlayer* marked = nullptr;
    // Waits for the first frame in which a defender can catch, for at most 900 frames; the ASSERT
    // below stops the test before a null pointer is used.
    for (int frame = 0; frame < 900 && !marked; ++frame) {
        frames(1);
        for (TeamADefendPlayer* d : scene().findComponents<TeamADefendPlayer>())
            if (d->isActiveAndEnabled() && d->canCatch) marked = d;
    }
    ASSERT_NE(marked, nullptr);
    EXPECT_TRUE(drawn(kDefenceHint)) << "a marker alone does not follow it";
    tapFigure(marked->gameObject());
    ASSERT_TRUE(marked->isHoldPressed);
    EXPECT_FALSE(drawn(kDefenceHint));
    EXPECT_EQ(stored(kDefenceHintKey), 1);
    beginDefence();
    EXPECT_FALSE(drawn(kDefenceHint)) << "never again";
}

}  // namespace
}  // namespace kr::test
