/*
 * Follows the raid's state on screen from the choice of a raider to the raid's end: the empty-raid
 * dots, the do-or-die banner and strip, the raid clock and the mark under a waiting raider. Each
 * test starts a turn with a toss value, 0 for the player's raid and 1 for the computer's, then
 * taps through it as a player would. Some states are set directly, such as the empty raid counts,
 * the time left in the half or the end of a raid, and frames are then run so that the screen
 * follows.
 */
#include <gtest/gtest.h>

#include <utility>

#include "match/GameManager.h"
#include "match/Timer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "raid/RaidBook.h"
#include "raid/SetOppositeRaider.h"
#include "raid/TeamBRaiderController.h"
#include "scenes/match/behaviours/EmptyRaidDots.h"
#include "tests/scenes/match/TurnPlayFixture.h"

namespace kr::test {
namespace {

// What the screen says of the raids' state, as a player sees it.
class RaidStateTest : public TurnPlayFixture {
protected:
    bool drawn(const char* name) { return drawnAlpha(name).has_value(); }
    Rect rectOf(const char* name) {
        return object(name).getComponent<UiRect>()->rectIn(CanvasSpace::forScreen(engine.screen()));
    }
    // Each raider's count, and a raid of each side over that left it so,
    // as the raiders tell it to the raid book.
    void raidsEmpty(int player, int computer) {
        // The counts go to the raiders as well as to the book, so that the two agree whichever of
        // them a cue reads.
        raider().emptyRaid = player;
        component<TeamBRaiderController>().emptyRaid = computer;
        RaidBook& book = component<RaidBook>();
        for (auto [side, empty] :
             {std::pair{TeamSide::TeamA, player}, std::pair{TeamSide::TeamB, computer}}) {
            book.note(raidnote::Began{side, 0, 7, empty, false});
            book.note(raidnote::Ended{side, empty});
        }
        frames(1);
    }
};

TEST_F(RaidStateTest, EachSidesEmptyRaidsShowAsDotsAndADoOrDieRaidIsAnnounced) {
    struct Case {
        const char* what;
        int tossValue;  // 0: the player picks his raider; 1: the computer's raider waits
        int player, computer;
        int playerDots, computerDots;
        bool banner;
    };
    // Two empty raids make a side's next raid do-or-die, but the banner needs that side to be the
    // one raiding. With counts of 0 and 2 the computer's two dots are lit in either case, yet the
    // banner shows only with toss 1.
    const Case cases[] = {
        {"none empty, the player's choice", 0, 0, 0, 0, 0, false},
        {"one each", 0, 1, 1, 1, 1, false},
        {"the player's do-or-die raid next", 0, 2, 0, 2, 0, true},
        {"the computer's, while the player picks", 0, 0, 2, 0, 2, false},
        {"the computer's do-or-die raid waits", 1, 0, 2, 0, 2, true},
        {"the player's, while the computer's waits", 1, 2, 1, 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.tossValue);
        raidsEmpty(c.player, c.computer);
        const auto& dotsA = *object("Team A Empty Raids").getComponent<EmptyRaidDots>();
        auto lit = [&](const EmptyRaidDots& dots) {
            int n = 0;
            // Each comparison adds 1 for a dot in its lit colour and 0 for any other.
            for (const Ref<Image>& dot : dots.dots) n += dot->color() == dots.lit;
            return n;
        };
        EXPECT_EQ(lit(dotsA), c.playerDots);
        EXPECT_EQ(lit(*object("Team B Empty Raids").getComponent<EmptyRaidDots>()), c.computerDots);
        EXPECT_EQ(drawn("Do Or Die Banner"), c.banner);
        if (c.banner) {
            const Rect title = rectOf("Do Or Die Title"), line = rectOf("Do Or Die Line");
            // Screen y grows downwards, so the title's lower edge must not pass the line's upper
            // edge.
            EXPECT_LE(title.y + title.height, line.y) << "its title over its line, each readable";
        }
    }
}

// Once the raid runs the banner gives way to a strip that keeps saying so
// under the raid clock, clear of the court, until the raid ends.
TEST_F(RaidStateTest, ADoOrDieRaidIsSaidThroughTheRaidClearOfTheCourtAndGoesWithIt) {
    start(0);
    // Two empty raids for the player make the raid he is about to start do-or-die.
    raidsEmpty(2, 0);
    tapFigure(object("Line-up A 4"));
    player.tap(centreOf("Go Raid")).idle().runAll();
    walkForward();
    ASSERT_TRUE(raider().isBackOnCenter);
    EXPECT_FALSE(drawn("Do Or Die Banner")) << "during the raid";
    ASSERT_TRUE(drawn("Do Or Die Strip"));
    const Rect strip = rectOf("Do Or Die Strip");
    for (int i = 1; i <= 7; ++i) {
        GameObject& defender = object(("Enemy " + std::to_string(i)).c_str());
        const Vector3 feet = defender.transform().position();
        // Feet and a point 1.8 above them stand for the whole figure. Both are projected to the
        // screen, and neither may fall inside the strip for any of the seven defenders.
        for (const Vector3 at : {feet, feet + Vector3{0, 1.8f, 0}})
            EXPECT_FALSE(strip.contains(onScreen(at))) << defender.name() << " under it";
    }
    // The raid is ended directly while he is still across, so the strip has to go without his
    // walking home.
    raider().RaidComplete();  // closed with him across: out
    frames(2);
    EXPECT_FALSE(drawn("Do Or Die Banner"));
    EXPECT_FALSE(drawn("Do Or Die Strip"));
}

TEST_F(RaidStateTest, TheRaidClockShowsOnlyWhileARaidRuns) {
    start(0);
    EXPECT_FALSE(drawn("Raid Bar")) << "on the choice screen";
    EXPECT_FALSE(drawn("Raid Seconds"));
    tapFigure(object("Line-up A 4"));
    player.tap(centreOf("Go Raid")).idle().runAll();
    // Tapping Go Raid is not enough: the clock appears with the crossing, so it is checked both
    // before and after the walk.
    EXPECT_FALSE(drawn("Raid Bar")) << "not before he crosses the line";
    walkForward();
    ASSERT_TRUE(raider().isBackOnCenter);
    EXPECT_TRUE(drawn("Raid Bar"));
    EXPECT_TRUE(drawn("Raid Seconds"));
    raider().RaidComplete();
    frames(2);
    EXPECT_FALSE(drawn("Raid Bar")) << "after the raid";
    EXPECT_FALSE(drawn("Raid Seconds"));
}

TEST_F(RaidStateTest, TheRaidClockGoesWhenTheHalfsClockStopsARaidStillRunning) {
    start(0);
    tapFigure(object("Line-up A 4"));
    player.tap(centreOf("Go Raid")).idle().runAll();
    walkForward();
    ASSERT_TRUE(drawn("Raid Bar"));
    component<Timer>().timerDuration = 0.05f;  // the half's time runs out mid-raid
    frames(30);
    // The raid is never completed here, so this shows that it is the end of the half that takes
    // the clock away.
    ASSERT_TRUE(component<GameManager>().halfEnded());
    EXPECT_FALSE(drawn("Raid Bar")) << "at half time";
    EXPECT_FALSE(drawn("Raid Seconds"));
}

TEST_F(RaidStateTest, TheRaidClockWaitsForTheComputersRaiderToCross) {
    start(1);
    EXPECT_FALSE(drawn("Raid Bar")) << "his raider waiting";
    player.tap(centreOf("Go Defend")).idle(20).runAll();
    // Twenty idle frames after the tap must leave him short of the line, or the check below would
    // say nothing about the time before he crosses.
    ASSERT_FALSE(component<TeamBRaiderController>().isBackOnCenter);
    EXPECT_FALSE(drawn("Raid Bar")) << "not before he crosses the line";
    // Stops at the frame in which he crosses, or after 300 frames, when the check for the bar
    // fails.
    for (int i = 0; i < 300 && !component<TeamBRaiderController>().isBackOnCenter; ++i) frames(1);
    EXPECT_TRUE(drawn("Raid Bar"));
}

TEST_F(RaidStateTest, TheRaiderWhoWaitsToGoIsMarkedOnCourt) {
    start(0);
    GameObject& mark = object("Team A Waiting Raider Mark");
    EXPECT_FALSE(mark.activeInHierarchy()) << "nobody picked yet";
    GameObject& picked = object("Line-up A 4");
    tapFigure(picked);
    ASSERT_TRUE(mark.activeInHierarchy());
    // A small distance is allowed, as the mark has to be at his feet but not on exactly the same
    // point.
    EXPECT_LT(distance(mark.transform().position(), picked.transform().position()), 0.2f);
    player.tap(centreOf("Go Raid")).idle().runAll();
    EXPECT_FALSE(mark.activeInHierarchy()) << "gone with the raid";

    // The computer's raider is already chosen when its turn starts, so his mark is expected with
    // no tap first.
    start(1);
    GameObject& computerMark = object("Team B Waiting Raider Mark");
    ASSERT_TRUE(computerMark.activeInHierarchy()) << "the computer's raider waits";
    const GameObject* waiting = component<SetOppositeRaider>().raider.get();
    ASSERT_NE(waiting, nullptr);
    EXPECT_LT(distance(computerMark.transform().position(), waiting->transform().position()), 0.2f);
}

}  // namespace
}  // namespace kr::test
