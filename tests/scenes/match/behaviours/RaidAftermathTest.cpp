/*
 * Checks how a finished raid is judged, worded and shown. The first two tests fill a RaidRecord by
 * hand and pass it to howItEnded and describeRaid, so they need no scene. The fixture tests run
 * the match scene: SetUp starts a raid, helpers walk or place the raider, and the raid is then
 * closed by a return, a hold or the clock. What follows is read from the scene's objects by name
 * at set times after that close, so the waits within a test add up and their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/RaidReplay.h"
#include "content/Teams.h"
#include "match/PlayerInScore.h"
#include "match/PlayerSelection.h"
#include "platform/ScriptedInput.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "raid/PlayerController.h"
#include "raid/RaidSelectionPlayer.h"
#include "scenes/match/behaviours/ClosingIn.h"
#include "scenes/match/behaviours/RaidOutcome.h"
#include "scenes/match/behaviours/RaidRecorder.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

using clips::Cheer;
using clips::PopUp;
// An empty optional equals only another empty one, so a row with kNone fails if describeRaid picks
// any pop-up at all.
constexpr std::optional<PopUp> kNone;
// Points are indexed by team, not by role: when team B raids, its touches go in points[kB] and a
// tackle of its raider in points[kA].
constexpr std::size_t kA = 0;  // the record's per-side arrays
constexpr std::size_t kB = 1;

// Every raid ends in one way for its raiding side, whatever else it did.
TEST(RaidOutcome, EachRaidEndsOneWay) {
    // The fill functions capture nothing, which is what lets a lambda convert to the plain
    // function pointer held here.
    struct Case {
        const char* what;
        bool playerRaided;
        void (*fill)(RaidRecord&);
        RaidEnd end;
    };
    // The rows also fix which sign wins when several are present. Held with timeUp is still Held,
    // and timeUp with a tackle point is TimeOut. A tackle point for the defenders with neither
    // flag is DoOrDieOut, even in the computer's row, where doOrDie is never set, and even when
    // the raider brought a touch home.
    const Case cases[] = {
        {"home with a touch", true,
         [](RaidRecord& r) { r.touched.assign(1, 0), r.points[kA].touch = 1; }, RaidEnd::Scored},
        {"home with the bonus alone", true,
         [](RaidRecord& r) { r.line = RaidLine::Bonus, r.points[kA].bonus = 1; }, RaidEnd::Scored},
        {"home with nothing", true, [](RaidRecord&) {}, RaidEnd::Empty},
        {"held after a touch", true,
         [](RaidRecord& r) { r.touched.assign(1, 0), r.held = true, r.points[kB].tackle = 1; },
         RaidEnd::Held},
        {"held as the clock ran out", true,
         [](RaidRecord& r) { r.held = r.timeUp = true, r.points[kB].tackle = 1; }, RaidEnd::Held},
        {"do or die, home with a touch", true,
         [](RaidRecord& r) {
             r.doOrDie = true, r.touched.assign(1, 0), r.points[kA].touch = 1,
             r.points[kB].tackle = 1;
         },
         RaidEnd::DoOrDieOut},
        {"across when the clock ran out", true,
         [](RaidRecord& r) { r.timeUp = true, r.points[kB].tackle = 1; }, RaidEnd::TimeOut},
        {"the computer's third empty raid", false, [](RaidRecord& r) { r.points[kA].tackle = 1; },
         RaidEnd::DoOrDieOut},
        {"the computer out of time, its touch kept", false,
         [](RaidRecord& r) { r.timeUp = true, r.touched.assign(1, 0), r.points[kB].touch = 1; },
         RaidEnd::TimeOut},
        {"the computer home with a touch", false,
         [](RaidRecord& r) { r.touched.assign(1, 0), r.points[kB].touch = 1; }, RaidEnd::Scored},
    };
    for (const Case& c : cases) {
        // Each row starts from a new record, so nothing set by one fill reaches the next. The
        // raiding side is set first and no fill changes it.
        RaidRecord raid;
        raid.raiding = c.playerRaided ? TeamSide::TeamA : TeamSide::TeamB;
        c.fill(raid);
        EXPECT_EQ(howItEnded(raid), c.end) << c.what;
    }
}

// Each row gives one record and the whole card expected from it: three lines of text, the pop-up
// and one side's cheer. Every row is built before the first check runs.
TEST(RaidOutcome, SaysWhatTheRaidDidAndWhoScored) {
    struct Case {
        const char* what;
        RaidRecord raid;
        const char* headline;
        const char* points;
        const char* detail;
        std::optional<PopUp> popUp;
        char cheering;  // 'A' or 'B': the side whose celebration words are checked
        Cheer cheer;
    };
    // Leaves the raiding side at the record's default, while the helper below sets team B before
    // it calls fill. The parameter is auto because every lambda has its own type.
    auto player = [](auto fill) {
        RaidRecord r;
        fill(r);
        return r;
    };
    auto computer = [](auto fill) {
        RaidRecord r;
        r.raiding = TeamSide::TeamB;
        fill(r);
        return r;
    };
    // The points line adds up a side's touch, bonus and tackle points and leaves out a side with
    // none. Points for an all-out are kept off it and told in the detail line instead, so one side
    // can appear in both.
    const std::vector<Case> cases = {
        {"two touches home",
         player([](RaidRecord& r) { r.touched.assign(2, 0), r.points[kA].touch = 2; }),
         "2 TOUCH POINTS", "MON +2", "", kNone, 'A', Cheer::Raid},
        {"a touch and the bonus", player([](RaidRecord& r) {
             r.touched.assign(1, 0), r.line = RaidLine::Bonus, r.points[kA].touch = 1,
                                     r.points[kA].bonus = 1;
         }),
         "1 TOUCH POINT + BONUS", "MON +2", "", PopUp::Bonus, 'A', Cheer::Raid},
        {"the bonus alone",
         player([](RaidRecord& r) { r.line = RaidLine::Bonus, r.points[kA].bonus = 1; }),
         "BONUS POINT", "MON +1", "", PopUp::Bonus, 'A', Cheer::Raid},
        {"three touches and the bonus", player([](RaidRecord& r) {
             // Three touch points and one bonus point make the +4, but the headline counts only
             // the touches. The pop-up is SuperRaid here, where a single touch with the bonus gets
             // the Bonus one.
             r.touched.assign(3, 0), r.line = RaidLine::Bonus, r.points[kA].touch = 3,
                                     r.points[kA].bonus = 1;
         }),
         "SUPER RAID! 3 TOUCH POINTS + BONUS", "MON +4", "", PopUp::SuperRaid, 'A',
         Cheer::SuperRaid},
        {"nothing touched", player([](RaidRecord&) {}), "EMPTY RAID", "NO POINTS", "", kNone, 'A',
         Cheer::Raid},
        {"held after two touches and the bonus line", player([](RaidRecord& r) {
             // The two touches and the bonus line are in the record, but team A was given no
             // points for them. The card must follow the points, so it tells of the tackle alone
             // and shows no Bonus pop-up.
             r.touched.assign(2, 0), r.line = RaidLine::Bonus, r.held = true,
                                     r.points[kB].tackle = 1;
         }),
         "TACKLE!", "SAF +1", "", kNone, 'B', Cheer::Tackle},
        {"held by three",
         player([](RaidRecord& r) { r.held = r.superTackle = true, r.points[kB].tackle = 1; }),
         "SUPER TACKLE!", "SAF +1", "", PopUp::SuperTackle, 'B', Cheer::SuperTackle},
        {"do or die, home with a touch but no line", player([](RaidRecord& r) {
             r.doOrDie = true, r.touched.assign(1, 0), r.points[kA].touch = 1,
             r.points[kB].tackle = 1;
         }),
         "DO OR DIE: RAIDER OUT", "MON +1   SAF +1", "", PopUp::DoOrDie, 'B', Cheer::RaiderOut},
        {"the clock ran out across",
         player([](RaidRecord& r) { r.timeUp = true, r.points[kB].tackle = 1; }), "OUT OF TIME",
         "SAF +1", "", kNone, 'B', Cheer::RaiderOut},
        {"held, the seventh out", player([](RaidRecord& r) {
             // Team B has two separate points here: the tackle gives "SAF +1" on the points line,
             // and the all-out gives the second "SAF +1" in the detail.
             r.held = true, r.allOut = TeamSide::TeamA, r.points[kB].tackle = 1;
             r.points[kB].allOut = 1;
         }),
         "TACKLE!", "SAF +1", "MON ALL OUT: SAF +1", PopUp::AllOut, 'B', Cheer::Tackle},
        {"both all out: team B's point", player([](RaidRecord& r) {
             // The do or die raid from above with an all-out added. Headline and points stay the
             // same, but the AllOut pop-up takes the place of DoOrDie. This row checks team A's
             // cheer, which is still Raid because its touch point counted.
             r.touched.assign(1, 0), r.points[kA].touch = 1, r.doOrDie = true,
                                     r.points[kB].tackle = 1;
             r.allOut = TeamSide::TeamA, r.points[kB].allOut = 1;
         }),
         "DO OR DIE: RAIDER OUT", "MON +1   SAF +1", "MON ALL OUT: SAF +1", PopUp::AllOut, 'A',
         Cheer::Raid},
        {"the computer home with a touch",
         computer([](RaidRecord& r) { r.touched.assign(1, 0), r.points[kB].touch = 1; }),
         "1 TOUCH POINT", "SAF +1", "", kNone, 'B', Cheer::Raid},
        {"the computer held",
         computer([](RaidRecord& r) { r.held = true, r.points[kA].tackle = 1; }), "TACKLE!",
         "MON +1", "", kNone, 'A', Cheer::Tackle},
        {"the computer's third empty raid",
         computer([](RaidRecord& r) { r.doOrDie = true, r.points[kA].tackle = 1; }),
         "THIRD EMPTY RAID: RAIDER OUT", "MON +1", "", kNone, 'A', Cheer::RaiderOut},
        {"the computer out of time, its touch stands", computer([](RaidRecord& r) {
             // No tackle point goes to team A in this row, so the points line names only team B,
             // and team B's cheer is for its raid although the headline says the time ran out.
             r.timeUp = true, r.touched.assign(1, 0), r.points[kB].touch = 1;
         }),
         "OUT OF TIME", "SAF +1", "", kNone, 'B', Cheer::Raid},
        {"the computer's touch takes team A's seventh", computer([](RaidRecord& r) {
             r.touched.assign(1, 0), r.points[kB].touch = 1, r.allOut = TeamSide::TeamA;
             r.points[kB].allOut = 1;
         }),
         "1 TOUCH POINT", "SAF +1", "MON ALL OUT: SAF +1", PopUp::AllOut, 'B', Cheer::Raid},
        // Under League rules: a super tackle's two points, an all-out's two,
        // and a bonus line reached against five that scored nothing.
        {"held by three, two points",
         player([](RaidRecord& r) { r.held = r.superTackle = true, r.points[kB].tackle = 2; }),
         "SUPER TACKLE!", "SAF +2", "", PopUp::SuperTackle, 'B', Cheer::SuperTackle},
        {"the computer's last defender touched, two all-out points", player([](RaidRecord& r) {
             // The raiding side gains both kinds of point: one for the touch on the points line,
             // and two for the all-out in the detail, which names the emptied side first and the
             // scoring side after it.
             r.touched.assign(1, 0), r.points[kA].touch = 1, r.allOut = TeamSide::TeamB;
             r.points[kA].allOut = 2;
         }),
         "1 TOUCH POINT", "MON +1", "SAF ALL OUT: MON +2", PopUp::AllOut, 'A', Cheer::Raid},
        {"home from the bonus line against five",
         player([](RaidRecord& r) { r.defendersAtStart = 5, r.line = RaidLine::Bonus; }),
         "EMPTY RAID", "NO POINTS", "NO BONUS: FEWER THAN 6 DEFENDERS", kNone, 'A', Cheer::Raid},
        {"a touch and the bonus line against five", player([](RaidRecord& r) {
             // The line was reached but points[kA].bonus stays 0, since five defenders are fewer
             // than the six the detail speaks of. The touch still scores, so the total is +1 and
             // no Bonus pop-up is due.
             r.defendersAtStart = 5, r.line = RaidLine::Bonus, r.touched.assign(1, 0),
             r.points[kA].touch = 1;
         }),
         "1 TOUCH POINT", "MON +1", "NO BONUS: FEWER THAN 6 DEFENDERS", kNone, 'A', Cheer::Raid},
    };
    for (const Case& c : cases) {
        const RaidCard card = describeRaid(c.raid, "MON", "SAF");
        EXPECT_EQ(card.headline, c.headline) << c.what;
        EXPECT_EQ(card.points, c.points) << c.what;
        EXPECT_EQ(card.detail, c.detail) << c.what;
        EXPECT_EQ(card.popUp, c.popUp) << c.what;
        // Only the side named in the row is compared; the other side's cheer is left unchecked.
        EXPECT_EQ(c.cheering == 'A' ? card.cheerA : card.cheerB, c.cheer) << c.what;
    }
}

// The end of a player's raid in the real match scene: the card that says
// how it ended, and the celebration after it.
class RaidAftermathTest : public MatchFixture {
protected:
    ScriptedInput pointer{engine};

    // The raider is chosen from the line-up before Go Raid is clicked, and one frame then runs, so
    // each test begins with the raid under way and the raider not yet across.
    void SetUp() override {
        startFreshMatch();
        object("Line-up A 4").getComponent<RaidSelectionPlayer>()->onTapped();
        object("Go Raid").getComponent<Button>()->click();
        frames(1);
    }
    PlayerController& raider() { return component<PlayerController>(); }
    Joystick& stick() { return *object("Raid Joystick").getComponent<Joystick>(); }
    // Over the centre line and past it, then on the point line and back off
    // it, between the defenders.
    void crossAndTouchThePointLine() {
        // The stick is held afresh before every frame and let go afterwards, so the raider is no
        // longer being steered when he is placed by hand below.
        for (int i = 0; i < 80; ++i) {
            stick().holdValue({0, 1});
            frames(1);
        }
        stick().endDrag();
        GameObject& figure = object("Raider");
        // Setting the position puts him exactly on the line, which walking could not promise.
        // Frames have to run after each move for the scene to notice where he stands.
        figure.transform().setPosition({-0.7f, 0, 3.5f});
        frames(2);
        figure.transform().setPosition({-0.7f, 0, 1.5f});
        frames(1);
        // A failed ASSERT leaves only this helper, not the test that called it. The second one
        // makes sure no defender was touched on the way, as a touch would turn the empty raid into
        // a scoring one.
        ASSERT_TRUE(raider().isPointTaken);
        ASSERT_EQ(raider().touchedPlayersList, 0);
    }
    // Home over the centre line: the raid ends by its return.
    void comeHome() {
        // isBackOnCenter is true while the raider is across and turns false once he is home. The
        // limit of 240 frames makes a raider who never gets back fail the assertion below instead
        // of looping for ever.
        for (int i = 0; i < 240 && raider().isBackOnCenter; ++i) {
            stick().holdValue({0, -1});
            frames(1);
        }
        ASSERT_FALSE(raider().isBackOnCenter);
        stick().endDrag();
    }
    // Asks about the whole chain of parents, so an object that is itself on but sits under a
    // hidden one does not count as shown.
    bool shows(const char* name) { return object(name).activeInHierarchy(); }
    std::string line(const char* name) { return object(name).getComponent<Text>()->text(); }
    bool canGo(const char* name) { return object(name).getComponent<Button>()->clickable(); }
    // The UI texts drawn this frame, joined.
    std::string shownTexts() {
        std::string all;
        // Reads what is really put on the draw list, not what the text components hold. The items
        // are of several kinds, and get_if gives null for those that are not text.
        for (const UiItem& item : buildDrawList(scene()).ui)
            if (const auto* text = std::get_if<UiText>(&item)) all += text->text + " | ";
        return all;
    }
    std::string celebrationClip() {
        const VideoClipRef& clip = object("Celebration Video").getComponent<VideoPlayer>()->clip;
        // With no clip set the answer is an empty name, so a check on it fails with a message
        // rather than following a null reference.
        return clip ? clip->name : "";
    }
};

// The point line was taken but nobody was touched, and that alone scores nothing. The waits add up
// from the card's first check: still up at 1.0 s, the next turn live at 1.6 s, and the card gone
// at 1.9 s.
TEST_F(RaidAftermathTest, AnEmptyRaidSaysSoForAMomentAndNobodyCelebratesIt) {
    crossAndTouchThePointLine();
    comeHome();
    frames(2);
    ASSERT_TRUE(shows("Raid Outcome")) << "the raid's end is told";
    EXPECT_EQ(line("Raid Outcome Headline"), "EMPTY RAID");
    EXPECT_EQ(line("Raid Outcome Points"), "NO POINTS");
    EXPECT_FALSE(canGo("Go Defend")) << "the next turn waits for the card";
    seconds(1.0);
    EXPECT_TRUE(shows("Raid Outcome"));
    seconds(0.6);
    EXPECT_TRUE(canGo("Go Defend")) << "the next turn's control is live as the card fades out";
    seconds(0.3);
    EXPECT_FALSE(shows("Raid Outcome"));
    EXPECT_FALSE(shows("Celebration")) << "nothing was scored to celebrate";
}

TEST_F(RaidAftermathTest, AHeldRaiderIsToldAsATackleAndTheDefendersCelebrateATackle) {
    crossAndTouchThePointLine();
    GameObject& figure = object("Raider");
    figure.transform().setPosition({-0.7f, 0, 4.5f});  // on the bonus line, then held
    frames(2);
    ASSERT_TRUE(raider().isBonusTaken);
    // Called directly so that the hold comes at a known moment, with the bonus line already taken,
    // instead of waiting for a defender to reach him.
    raider().Catched();  // as a defender's hold lands
    seconds(1.4);        // the fall, then the raid closes
    ASSERT_TRUE(shows("Raid Outcome"));
    EXPECT_EQ(line("Raid Outcome Headline"), "TACKLE!");
    EXPECT_EQ(line("Raid Outcome Points"), teamAt(1).shortName + " +1");
    // Now 2.9 s after the hold, just before the celebration is due at 3.0 s. A pop-up for the
    // uncounted bonus would have been chosen by this time.
    seconds(1.5);
    EXPECT_EQ(component<PlayerSelection>().popUpClip, nullptr) << "a bonus that did not count";
    seconds(0.1);
    ASSERT_TRUE(shows("Celebration")) << "the umpire signalled for the side that scored";
    std::vector<std::string> tackleWords;
    // A team can have several clips for one cheer, so the test accepts any of them. Names are
    // compared because the clip being played has the replay put before the card and is longer than
    // the one listed.
    for (const VideoClipRef& clip : clips::celebrations(teamAt(1), Cheer::Tackle))
        tackleWords.push_back(clip->name);
    EXPECT_NE(std::find(tackleWords.begin(), tackleWords.end(), celebrationClip()),
              tackleWords.end())
        << celebrationClip();
}

// The celebration after a tackle first replays the raid from where its
// players stood: the raider over the line, up to the bonus line, held
// there, and team B's seven defenders.
TEST_F(RaidAftermathTest, TheCelebrationFirstReplaysTheRaidFromWhereItsPlayersStood) {
    crossAndTouchThePointLine();
    GameObject& figure = object("Raider");
    figure.transform().setPosition({-0.7f, 0, 4.5f});
    frames(2);
    raider().Catched();
    seconds(3.1);  // the fall, the card, then the celebration
    ASSERT_TRUE(shows("Celebration"));
    const clips::RaidTrack& track = component<RaidRecorder>().track();
    // Figure 0 is the raider and the rest are the defenders. Each moment's spots follow the same
    // order, which is why spots[0] is read as the raider's place below.
    ASSERT_EQ(track.figures.size(), 8u) << "the raider and team B's seven on court";
    EXPECT_TRUE(track.figures[0].raider);
    EXPECT_EQ(track.figures[0].shirt, teamAt(0).primary);
    EXPECT_EQ(track.figures[1].shirt, teamAt(1).primary);
    // Makes sure there are moments before front() and back() are used, and enough of them for a
    // path rather than a single pose.
    ASSERT_GT(track.moments.size(), 10u);
    EXPECT_NEAR(track.moments.front().spots[0].z, 0, 0.5f) << "from the centre line";
    float deepest = 0;
    for (const clips::RaidTrack::Moment& m : track.moments)
        deepest = std::max(deepest, m.spots[0].z);
    EXPECT_NEAR(deepest, 4.5f, 0.01f) << "up to the bonus line";
    EXPECT_NEAR(track.moments.back().spots[0].z, 4.5f, 0.3f) << "held there";
    const VideoClipRef& clip = object("Celebration Video").getComponent<VideoPlayer>()->clip;
    // Stays 0 if no listed clip has the playing clip's name, and the assertion after the loop then
    // stops the test before the lengths are compared.
    double card = 0;
    for (const VideoClipRef& c : clips::celebrations(teamAt(1), Cheer::Tackle))
        if (c->name == clip->name) card = c->length;
    ASSERT_GT(card, 0) << clip->name;
    EXPECT_NEAR(clip->length, card + clips::replayLength(track, 3), 1e-6)
        << "the replay, then the team's card";
}

// A raider held by three: the card, then the SUPER TACKLE pop-up on the
// screen, then the celebration.
TEST_F(RaidAftermathTest, ASuperTacklesPopUpShowsBeforeItsCelebration) {
    // Four of the seven defenders are switched off before the hold, which leaves the three that
    // make it a super tackle.
    for (const char* out : {"Enemy 1", "Enemy 2", "Enemy 3", "Enemy 4"})
        object(out).setActive(false);
    crossAndTouchThePointLine();
    raider().Catched();
    // That is 3.1 s after the hold, when an ordinary tackle would already be celebrated. Here the
    // pop-up has that time, and the celebration is up by 4.3 s.
    seconds(1.4 + 1.5 + 0.2);  // the fall, the card, into the pop-up
    ASSERT_TRUE(shows("Pop Up"));
    EXPECT_FALSE(shows("Celebration"));
    EXPECT_NE(shownTexts().find("SUPER TACKLE"), std::string::npos) << shownTexts();
    seconds(1.2);
    EXPECT_FALSE(shows("Pop Up"));
    EXPECT_TRUE(shows("Celebration"));
}

TEST_F(RaidAftermathTest, ARaidThatRunsOutOfTimeSaysSo) {
    // With no chasers nobody can hold the raider, so only the clock is left to end the raid.
    component<ClosingIn>().chasers = 0;  // nobody comes for him
    for (int i = 0; i < 80; ++i) {
        stick().holdValue({0, 1});
        frames(1);
    }
    stick().endDrag();
    ASSERT_TRUE(raider().isBackOnCenter);
    // The raid clock runs out with the raider standing across.
    for (int i = 0; i < 35 * 60 && !shows("Raid Outcome"); ++i) frames(1);
    ASSERT_TRUE(shows("Raid Outcome"));
    EXPECT_GT(engine.time().gameTime(), 30.0);
    EXPECT_EQ(line("Raid Outcome Headline"), "OUT OF TIME");
    EXPECT_EQ(line("Raid Outcome Points"), teamAt(1).shortName + " +1");
}

TEST_F(RaidAftermathTest, ATapOnTheCardMovesOnAtOnce) {
    crossAndTouchThePointLine();
    comeHome();
    frames(2);
    ASSERT_TRUE(shows("Raid Outcome"));
    // The card's centre is worked out in the default canvas for the current screen, the same units
    // the scripted finger's position is given in.
    const Vector2 card = object("Raid Outcome")
                             .getComponent<UiRect>()
                             ->rectIn(CanvasSpace::forScreen(engine.screen()))
                             .center();
    pointer.tap(card).idle().runAll();
    // No time is waited out here: the tap alone has to close the card and free the next turn,
    // which otherwise takes about a second and a half.
    EXPECT_FALSE(shows("Raid Outcome"));
    EXPECT_TRUE(canGo("Go Defend"));
}

}  // namespace
}  // namespace kr::test
