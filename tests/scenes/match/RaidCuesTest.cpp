/*
 * Plays raids and defences in the match scene and checks what the player is shown: the raid clock,
 * the two hints and the rings at the defenders' feet. The stick and taps drive the figures, while
 * a touch, a hold or a defender's place is often set directly so that it comes at a known frame. A
 * test that sets such a state runs a frame or more before it reads the screen. Hints are found by
 * a fragment of the shown text, rings by their colour in the draw list.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "defence/TeamADefendPlayer.h"
#include "defence/TeamBNCPController.h"
#include "match/RaidTimer.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "raid/Identy.h"
#include "scenes/match/MatchCues.h"
#include "scenes/match/MatchScene.h"
#include "scenes/match/behaviours/MoveReach.h"
#include "scenes/match/behaviours/ReachRing.h"
#include "tests/scenes/match/TurnPlayFixture.h"

namespace kr::test {
namespace {

// What the screen tells a player about the raid he is in.
class RaidCuesTest : public TurnPlayFixture {
protected:
    std::string secondsShown() { return object("Raid Seconds").getComponent<Text>()->text(); }
    // A fragment is enough for a match, so the two hint constants hold part of a sentence and
    // survive a change to the words around them.
    bool drawn(const std::string& text) { return shownTexts().find(text) != std::string::npos; }
    static constexpr const char* kRaidHint = "touch a defender";
    static constexpr const char* kDefenceHint = "Tap a green-marked defender";

    // One of team B's defenders, standing still, brushed by the raider's
    // body (close enough to touch, not to be held at once).
    void touchADefender() {
        // Queued before the defender is moved, so that the number is waiting when the frames below
        // bring the touch about.
        engine.random().queueInt(30);  // the touched defender does not hold
        GameObject& defender = object("Enemy 4");
        defender.getComponent<Animator>()->setSpeed(0);
        defender.transform().setPosition(object("Raider").transform().position() +
                                         Vector3{0.56f, 0, 0});
        frames(3);
        ASSERT_TRUE(defender.getComponent<Identy>()->isTouched);
        defender.transform().setPosition({3.5f, 0, 5});  // out of the way home
    }
    // The colour the painter is handed for a figure's ring; nothing when
    // it is not drawn.
    std::optional<Color> ringDrawn(const std::string& figure) {
        // The ring is looked up by name, so "Enemy 4" finds the triangles of "Enemy 4 Ring". The
        // first one gives the colour for the whole ring.
        for (const WorldItem& item : buildDrawList(scene()).world)
            if (const auto* t = std::get_if<WorldTriangle>(&item);
                t && t->object == figure + " Ring")
                return t->color;
        return std::nullopt;
    }
    // Runs the scene a frame at a time until an enabled defender may catch, and returns the first
    // one found. After 900 frames without one it returns null, so callers check the result before
    // they use it.
    TeamADefendPlayer* markedDefender() {
        for (int frame = 0; frame < 900; ++frame) {
            frames(1);
            for (TeamADefendPlayer* d : scene().findComponents<TeamADefendPlayer>())
                if (d->isActiveAndEnabled() && d->canCatch) return d;
        }
        return nullptr;
    }
    // Pulls the stick back until the raider is home. Despite its name, isBackOnCenter is true
    // while he is across the centre line and false once he has returned, so the loop runs for as
    // long as it is true. After 240 frames it gives up and the check below fails.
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
    // The first row waits until 29.05 seconds are left, so the clock must still stand above that
    // here or the wait would be negative.
    ASSERT_GT(clock.timerDuration, 29.1f);
    struct Case {
        double after;  // seconds on from the row before
        const char* shown;
    };
    // The waits add up from row to row: 29.05 seconds left shows 30, 28.95 shows 29 and 27.95
    // shows 28. The shown number is therefore the time left rounded up, and the first two rows sit
    // on either side of the change at 29.
    const Case cases[] = {
        {clock.timerDuration - 29.05f, "30"},  // just over 29 left: still 30
        {0.1, "29"},
        {1.0, "28"},
    };
    for (const Case& c : cases) {
        seconds(c.after);
        EXPECT_EQ(secondsShown(), c.shown) << clock.timerDuration;
        // The bar's fill is the share left of 30 seconds, so 28.95 seconds left means a fill of
        // about 0.965.
        EXPECT_NEAR(bar.fillAmount() * 30, clock.timerDuration, 0.05f) << "the bar agrees";
    }
    EXPECT_NE(shownTexts().find("28 | "), std::string::npos) << "it is drawn";
}

TEST_F(RaidCuesTest, TheRaidHintShowsUntilARaidComesHomeFromATouch) {
    struct Case {
        const char* what;
        bool touch;
        bool held;
        bool followed;
    };
    const Case cases[] = {
        {"home from a touch", true, false, true},
        {"home without a touch", false, false, false},
        {"held after a touch", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first row leaves a 1 stored, which would hide the hint from the next row's new
        // player.
        engine.settings().setInt(kRaidHintKey, 0);
        beginRaid();
        EXPECT_TRUE(drawn(kRaidHint)) << "a new player's raid";
        walkForward();
        if (c.touch) touchADefender();
        if (c.held) {
            // The hold is set directly, with no defender needed, and the time after it lets the
            // raid end before the stored value is read.
            raider().Catched();
            seconds(1.5);
        } else {
            comeHome();
        }
        // Only the row with both a touch and a return home stores the 1. The raid begun below then
        // shows that the stored value decides whether the hint is drawn.
        EXPECT_EQ(stored(kRaidHintKey), c.followed ? 1 : 0);
        beginRaid();  // a later match
        EXPECT_EQ(drawn(kRaidHint), !c.followed);
    }
}

TEST_F(RaidCuesTest, TheDefenceHintGoesOnceAMarkedDefenderIsSentAtTheRaider) {
    beginDefence();
    ASSERT_TRUE(drawn(kDefenceHint));
    TeamADefendPlayer* marked = markedDefender();
    ASSERT_NE(marked, nullptr);
    EXPECT_TRUE(drawn(kDefenceHint)) << "a marker alone does not follow it";
    tapFigure(marked->gameObject());
    ASSERT_TRUE(marked->isHoldPressed);
    EXPECT_FALSE(drawn(kDefenceHint));
    EXPECT_EQ(stored(kDefenceHintKey), 1);
    // A second defence starts with the 1 already stored, so this checks that the hint stays away
    // and was not merely hidden for the first one.
    beginDefence();
    EXPECT_FALSE(drawn(kDefenceHint)) << "never again";
}

TEST_F(RaidCuesTest, AComputerDefenderShowsInHisRingWhatHeIsToTheRaider) {
    beginRaid();
    walkForward();
    GameObject& defender = object("Enemy 4");
    auto& animator = *defender.getComponent<Animator>();
    const Vector3 raiderAt = object("Raider").transform().position();
    // The distances below are built from the scene's own reach, so the rows stay just inside or
    // outside it if the reach is changed.
    const float reach = component<MoveReach>().handReach();
    const ReachRing& ring = *defender.getComponent<ReachRing>();
    using Look = ReachRing::Look;
    struct Case {
        const char* what;
        float away;  // metres from the raider, across the court
        const char* trigger;
        bool touched;
        Look look;
        std::optional<Color> color;  // unset: not checked
    };
    const Case cases[] = {
        {"out of reach", reach + 0.3f, nullptr, false, Look::None, std::nullopt},
        {"within reach", reach - 0.3f, nullptr, false, Look::Near, ring.nearColor},
        {"running at him from afar", reach + 1.5f, "Run", false, Look::Coming, std::nullopt},
        {"winding up for a hold", reach - 0.3f, "Hold", false, Look::WindingUp, std::nullopt},
        {"touched, far off", reach + 2.0f, nullptr, true, Look::Touched, ring.touchedColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        animator.setEnabled(false);  // back to standing, as a turn's end leaves him
        animator.setEnabled(true);
        animator.setSpeed(0);
        // Written in every row, false as well as true, so that a touch from an earlier row cannot
        // decide this one's look.
        defender.getComponent<Identy>()->isTouched = c.touched;
        defender.transform().setPosition(raiderAt + Vector3{c.away, 0, 0});
        if (c.trigger) animator.setTrigger(c.trigger);
        frames(2);
        EXPECT_EQ(ring.look(), c.look);
        // An unset colour means two things. For Look::None it is compared, and an empty result
        // proves that no ring is drawn; for Coming and WindingUp the comparison is skipped, as
        // those rows check the look alone.
        if (c.look == Look::None || c.color) {
            EXPECT_EQ(ringDrawn("Enemy 4"), c.color);
        }
    }
}

// A hold comes with warning: the defender winds up for it, his ring turning
// from amber to red, before his arms close; a raider who gets away in that
// moment is not held.
TEST_F(RaidCuesTest, AHoldComesAfterAWindUpThatARaiderCanEscape) {
    // Both runs are alike up to the wind-up and differ only in the stick, so a different ending
    // can come only from the raider's stepping back.
    for (const bool turnsBack : {false, true}) {
        SCOPED_TRACE(turnsBack ? "turns back at once" : "stays");
        engine.random().queueInt(30);  // a touch draws no hold
        beginRaid();
        walkForward(160);  // well across, so a step back is no return
        GameObject& defender = object("Enemy 4");
        // The defender stands 0.9 ahead of the raider along z. Pulling the stick back moves the
        // raider the other way, so the gap widens while the arms are still open.
        defender.transform().setPosition(object("Raider").transform().position() +
                                         Vector3{0, 0, 0.9f});
        defender.getComponent<TeamBNCPController>()->Hold();
        const ReachRing& ring = *defender.getComponent<ReachRing>();
        frames(1);
        const std::optional<Color> early = ringDrawn("Enemy 4");
        auto& stick = *object("Raid Joystick").getComponent<Joystick>();
        const float windUp = MatchSettings{}.levels.normal.windUpSeconds;
        // Stops just short of the wind-up's end at 60 frames a second. A wind-up of 0.5 seconds,
        // say, gives 27 frames here after the one already run, 28 of its 30.
        for (int i = 0; i < 60 * windUp - 3; ++i) {
            if (turnsBack) stick.holdValue({0, -1});
            frames(1);
        }
        EXPECT_EQ(ring.look(), ReachRing::Look::WindingUp);
        EXPECT_FALSE(raider().isCatched) << "not yet";
        // Both colours must be there before they are read through the optionals below.
        ASSERT_TRUE(early && ringDrawn("Enemy 4"));
        // Going from amber to red lowers green against red, so the difference grows: red 1 and
        // green 0.7 give 0.3, red 1 and green 0.2 give 0.8.
        EXPECT_GT(ringDrawn("Enemy 4")->r - ringDrawn("Enemy 4")->g, early->r - early->g)
            << "redder as the hold comes";
        // Another 60 frames carry both runs past the end of the wind-up, where the hold either
        // lands or misses.
        for (int i = 0; i < 60; ++i) {
            if (turnsBack) stick.holdValue({0, -1});
            frames(1);
        }
        stick.endDrag();
        EXPECT_EQ(raider().isCatched, !turnsBack);
    }
}

TEST_F(RaidCuesTest, APlayersMarkedDefenderShowsHisMarkerAtHisFeetToo) {
    beginDefence();
    TeamADefendPlayer* marked = markedDefender();
    ASSERT_NE(marked, nullptr);
    const std::string name = marked->gameObject().name();
    // Alpha is left out, so the ring may be fainter than the marker. A ring that is not drawn
    // never matches.
    auto sameHue = [](std::optional<Color> ring, Color marker) {
        return ring && ring->r == marker.r && ring->g == marker.g && ring->b == marker.b;
    };
    const Color green = marked->tetraStartColor;
    EXPECT_TRUE(sameHue(ringDrawn(name), green));
    marked->Touched();
    frames(1);
    EXPECT_TRUE(sameHue(ringDrawn(name), Color::red())) << "touched: red like his marker";
}

}  // namespace
}  // namespace kr::test
