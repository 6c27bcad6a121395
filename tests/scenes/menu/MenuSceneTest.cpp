#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/input/Key.h"
#include "setup/FinalSquad.h"
#include "tests/scenes/menu/MenuSceneFixture.h"

namespace kr::test {
namespace {

using MenuSceneTest = MenuSceneFixture;

// A highlight counts as on only with both its Animator and its Image enabled, so a frozen picture
// and an unseen animation each read as off.
bool glowing(GameObject& glow) {
    return glow.getComponent<Animator>()->enabled() && glow.getComponent<Image>()->enabled();
}

TEST_F(MenuSceneTest, ThePickersStepByTapAndTheSquadOpensOnlyForTwoTeams) {
    // A value other than 0 goes in before the menu loads, so the 0 read below must have been
    // written by the picker.
    engine.settings().setInt("TeamALabel", 7);
    loadMenu();
    EXPECT_EQ(stored("TeamALabel"), 0) << "each picker zeroes its key as it starts";
    EXPECT_EQ(pictureOn("Team A Card"), "0");
    EXPECT_EQ(pictureOn("Team B Card"), "0");
    EXPECT_FALSE(button(menu::kToSquad).interactable()) << "both hold team 0";
    EXPECT_FALSE(button(menu::kTeamAPrevious).interactable());
    EXPECT_FALSE(glowing(object("Team A Previous Glow")));
    EXPECT_TRUE(glowing(object("Team A Next Glow")));

    tap(menu::kTeamANext);  // team B holds 0: team A's list is 1 ... 7, position 1 is team 2
    EXPECT_EQ(pictureOn("Team A Card"), "2");
    EXPECT_EQ(picker(menu::kTeamAPicker).finalTeamIndex, 2);
    EXPECT_TRUE(button(menu::kTeamAPrevious).interactable());
    EXPECT_TRUE(glowing(object("Team A Previous Glow")));
    EXPECT_TRUE(button(menu::kToSquad).interactable());

    // Position 1 holds team 2 and position 6 holds team 7, so five taps reach the end and the
    // sixth falls on a control that is already closed.
    tapTimes(menu::kTeamANext, 6);  // to the last of seven, and a tap past it
    EXPECT_EQ(picker(menu::kTeamAPicker).finalTeamIndex, 7);
    EXPECT_FALSE(button(menu::kTeamANext).interactable());
    EXPECT_FALSE(glowing(object("Team A Next Glow")));
    tap(menu::kTeamAPrevious);  // the second-to-last brings next back
    EXPECT_EQ(picker(menu::kTeamAPicker).finalTeamIndex, 6);
    EXPECT_TRUE(button(menu::kTeamANext).interactable());
    EXPECT_TRUE(glowing(object("Team A Next Glow")));
}

TEST_F(MenuSceneTest, AHighlightBreathesWhileItIsOn) {
    loadMenu();
    Image& glow = *object("Team A Next Glow").getComponent<Image>();
    std::vector<float> seen;
    // The colour is read before each frame runs, which gives 40 readings across 39 frames.
    for (int i = 0; i < 40; ++i, frames(1)) seen.push_back(glow.color().a);
    // An alpha that stays constant gives a spread of 0 and fails, whatever its level.
    EXPECT_GT(
        *std::max_element(seen.begin(), seen.end()) - *std::min_element(seen.begin(), seen.end()),
        0.2f);
}

// Every control on every page is a finger's size on a phone: 44 points
// at least, the canvas being the phone's height in points scaled to 720.
TEST_F(MenuSceneTest, EveryControlIsBigEnoughForAFinger) {
    loadMenu();
    const CanvasSpace canvas = CanvasSpace::forScreen(engine.screen());
    int controls = 0;
    // The search has to reach the controls of pages that are hidden now, since only the teams page
    // is open.
    for (Button* control : scene().findComponents<Button>()) {
        const Rect r = control->gameObject().getComponent<UiRect>()->rectIn(canvas);
        EXPECT_GE(r.width, 44) << control->gameObject().name();
        EXPECT_GE(r.height, 44) << control->gameObject().name();
        ++controls;
    }
    // The size checks would pass with nothing found; this lower bound makes sure the loop met the
    // roster's controls.
    EXPECT_GE(controls, 2 * menu::kRosterEntries) << "the roster's add and remove controls too";
}

TEST_F(MenuSceneTest, TheSquadPageShowsThePickedTeamAndTakesSevenByTap) {
    loadMenu();
    pickTeamsThreeAndFive();
    tap(menu::kToSquad);
    ASSERT_TRUE(shows(menu::kSquadPage));
    EXPECT_FALSE(shows(menu::kTeamsPage));
    EXPECT_EQ(pictureOn("Squad Team Name"), teamAt(3).nameSprite());
    EXPECT_EQ(pictureOn("Squad Team Logo"), teamAt(3).logoSprite());
    for (int p : {0, 11})
        EXPECT_EQ(pictureOn("Entry Card " + std::to_string(p)), teamAt(3).profileSprite(p));
    EXPECT_EQ(line(menu::kSquadPage), "Tap + on seven players to build your squad");

    // The slots fill in the order of the taps, not of the roster: player 4 takes slot 0 and player
    // 3 slot 6.
    addPlayers({4, 0, 6, 1, 2, 5, 3});
    EXPECT_EQ(slotPictures(), slotsOf(3, {4, 0, 6, 1, 2, 5, 3}));
    EXPECT_TRUE(shows(menu::kSquadDone));
    EXPECT_FALSE(shows(menu::kSquadUndone));
    // A full squad affects the two kinds of player differently: one left out keeps his add
    // control, closed, while one already in has it hidden.
    EXPECT_FALSE(button(menu::kAddPrefix + std::string("7")).interactable()) << "seven is full";
    EXPECT_FALSE(shows(menu::kAddPrefix + std::string("4"))) << "his remove control instead";
    EXPECT_EQ(line(menu::kSquadPage), "Your seven are ready: tap Done");

    tap(menu::kRemovePrefix + std::string("6"));  // slot 2: the later ones move up
    EXPECT_EQ(slotPictures(), slotsOf(3, {4, 0, 1, 2, 5, 3}));
    EXPECT_TRUE(shows(menu::kSquadUndone));
    EXPECT_TRUE(shows(menu::kAddPrefix + std::string("6")));
    EXPECT_TRUE(button(menu::kAddPrefix + std::string("8")).interactable());
    // After the removal six players fill slots 0 to 5, so player 8 goes into slot 6 and not into
    // the gap that player 6 left.
    tap(menu::kAddPrefix + std::string("8"));
    EXPECT_EQ(slotPictures(), slotsOf(3, {4, 0, 1, 2, 5, 3, 8}));
}

// Two fingers in one frame (a quick player, a slow phone): the first opens
// a page, the second lands on one of its controls as it shows. Each page
// is ready for it, although its first frame has not run yet.
class MenuTapsInOneFrameTest : public MenuSceneTest {
protected:
    // Taps two controls within a single frame, each with its own pointer number so that the
    // presses stay apart. The frame must report no error; the last log line is read only if that
    // check fails.
    void tapBoth(const std::string& first, const std::string& second) {
        // Both places are worked out before any press, so the second control's place is read while
        // its page is still hidden.
        const Vector2 a = centreOf(first), b = centreOf(second);
        engine.input().pressPointer(1, a);
        engine.input().releasePointer(1, a);
        engine.input().pressPointer(2, b);
        engine.input().releasePointer(2, b);
        frames(1);
        EXPECT_EQ(engine.log().errorCount(), 0) << engine.log().lines().back().text;
    }
};

TEST_F(MenuTapsInOneFrameTest, APlayerTappedAsTheSquadPageOpensIsInTheSquad) {
    loadMenu();
    tap(menu::kTeamANext);  // team 2
    tapBoth(menu::kToSquad, menu::kAddPrefix + std::string("3"));
    ASSERT_TRUE(shows(menu::kSquadPage));
    EXPECT_EQ(slotPictures(), slotsOf(2, {3}));
    EXPECT_TRUE(shows(menu::kRemovePrefix + std::string("3")));
    // The slots are right at once, but the count's text is checked one frame later.
    frames(1);
    EXPECT_EQ(textOf("Squad Count"), "1 / 7");
    addPlayers({5});
    EXPECT_EQ(slotPictures(), slotsOf(2, {3, 5})) << "the next goes to the next slot";
}

TEST_F(MenuTapsInOneFrameTest, TwoPlayersTappedInOneFrameAreBothInTheSquad) {
    loadMenu();
    pickTeamsThreeAndFive();
    tap(menu::kToSquad);
    addPlayers({0, 1, 2, 3, 4});
    // One finger, twice: the browser gives both taps the same pointer.
    const Vector2 a = centreOf(menu::kAddPrefix + std::string("5"));
    const Vector2 b = centreOf(menu::kAddPrefix + std::string("6"));
    engine.input().pressPointer(1, a);
    engine.input().releasePointer(1, a);
    engine.input().pressPointer(1, b);
    engine.input().releasePointer(1, b);
    frames(1);
    EXPECT_EQ(slotPictures(), slotsOf(3, {0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(shows(menu::kSquadDone));
}

TEST_F(MenuTapsInOneFrameTest, ACallMadeAsTheTossPageOpensStands) {
    loadMenu();
    pickTeamsThreeAndFive();
    tap(menu::kToSquad);
    addPlayers({4, 0, 6, 1, 2, 5, 3});
    // Done opens the toss page and the tap on tails lands in the same frame, before that page has
    // had a frame of its own.
    tapBoth(menu::kSquadDone, menu::kCallTails);
    ASSERT_TRUE(shows(menu::kTossPage));
    // With tails queued, the toss is won only if the call of tails survived the page's start; a
    // call put back to heads would lose it.
    engine.random().queueInt(1);  // tails falls
    tap(menu::kTossGo);
    seconds(4.1);
    EXPECT_TRUE(shows("Toss Won Result")) << "tails was called";
    tap(menu::kPlay);
    EXPECT_EQ(stored("TossValue"), 0) << "the winner raids first";
}

// The teams page's first frame, as the start video is skipped: a second
// finger there steps the picker, and the picker's own set-up does not undo
// the step afterwards.
TEST_F(MenuTapsInOneFrameTest, AStepInTheTeamsPagesFirstFrameKeepsTheWayBack) {
    // The menu is left on its start video, because the skip itself has to be the first of the two
    // taps.
    openMenu();
    tapBoth(menu::kStartVideoSkip, menu::kTeamANext);
    ASSERT_TRUE(shows(menu::kTeamsPage));
    EXPECT_EQ(picker(menu::kTeamAPicker).finalTeamIndex, 2);
    // A picker set up again after the step would stand at its first position, with the way back
    // closed.
    EXPECT_TRUE(button(menu::kTeamAPrevious).interactable());
}

TEST_F(MenuSceneTest, BackToAnotherTeamEmptiesTheSquadAndTheSameTeamKeepsIt) {
    loadMenu();
    tap(menu::kTeamANext);  // team 2
    tap(menu::kToSquad);
    addPlayers({1, 2, 3});
    tap(menu::kSquadBack);
    ASSERT_TRUE(shows(menu::kTeamsPage));
    tap(menu::kToSquad);
    EXPECT_EQ(slotPictures(), slotsOf(2, {1, 2, 3})) << "the same team: the squad as it was";
    EXPECT_TRUE(shows(menu::kRemovePrefix + std::string("2")));

    tap(menu::kSquadBack);
    // One more step takes team A from 2 to 3, and the changed team is what empties the squad.
    tap(menu::kTeamANext);  // team 3
    tap(menu::kToSquad);
    EXPECT_EQ(slotPictures(), slotsOf(3, {}));
    EXPECT_EQ(textOf("Squad Count"), "0 / 7");
    // Each entry must be back to its add control, or a player chosen for the old team could not be
    // picked for the new one.
    for (int p = 0; p < menu::kRosterEntries; ++p) {
        EXPECT_TRUE(shows(menu::kAddPrefix + std::to_string(p))) << p;
        EXPECT_FALSE(shows(menu::kRemovePrefix + std::to_string(p))) << p;
    }
    addPlayers({9});
    EXPECT_EQ(slotPictures(), slotsOf(3, {9})) << "from slot 0 again";
}

// The squad count is shared by every squad builder, and a menu entered
// again, for the same team as the last squad, still fills from slot 0: the
// squad left half made comes back from the settings into slot 0 on, and
// goes on from there.
TEST_F(MenuSceneTest, AMenuEnteredAgainStartsTheSquadAtSlotZero) {
    loadMenu();
    tap(menu::kTeamBNext);  // the computer off team 0, so the player keeps it
    tap(menu::kToSquad);
    addPlayers({5, 7, 9});
    EXPECT_EQ(slotPictures(), slotsOf(0, {5, 7, 9}));
    EXPECT_EQ(FinalSquad::INDEX, 3);

    loadMenu();
    tap(menu::kToSquad);
    EXPECT_EQ(slotPictures(), slotsOf(0, {5, 7, 9})) << "as he left it";
    EXPECT_EQ(FinalSquad::INDEX, 3);
    addPlayers({2});
    EXPECT_EQ(slotPictures(), slotsOf(0, {5, 7, 9, 2}));
    EXPECT_EQ(FinalSquad::INDEX, 4);
}

TEST_F(MenuSceneTest, TheTossPlaysOutAndPlayHandsTheSetUpToTheMatch) {
    struct Case {
        const char* call;
        int coin;  // the side that falls, 0 heads
        int tossValue;
        const char* moment;
        const char* result;
        const char* firstTurn;  // the go control the match opens with
    };
    const Case cases[] = {
        {menu::kCallTails, 1, 0, "Toss Won", "Toss Won Result", "Go Raid"},
        {menu::kCallHeads, 1, 1, "Toss Lost", "Toss Lost Result", "Go Defend"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        engine.settings().setInt("GameHalfIndex", 1);
        loadMenu();
        upToTheToss();
        EXPECT_EQ(line(menu::kTossPage), "Call heads or tails, then toss the coin");
        EXPECT_EQ(pictureOn("Toss Team A Name"), teamAt(3).nameSprite());
        EXPECT_EQ(pictureOn("Toss Team B Logo"), teamAt(5).logoSprite());
        tap(c.call);
        engine.random().queueInt(c.coin);
        tap(menu::kTossGo);
        EXPECT_TRUE(shows("Coin"));
        EXPECT_FALSE(shows(menu::kTossGo));
        // Calls while the coin is in the air change nothing.
        tap(menu::kCallHeads);
        tap(menu::kCallTails);
        seconds(1.9);
        EXPECT_TRUE(shows(c.moment));
        EXPECT_FALSE(shows(std::string(c.moment) + " Banner")) << "not before the coin lands";
        EXPECT_TRUE(shows(std::string(menu::kTossPage) + " Line"));
        EXPECT_EQ(line(menu::kTossPage), "The coin is in the air...");
        EXPECT_FALSE(shows(menu::kPlay));
        // The coin lands: its face, the banner, the result and Play come
        // together, and the line about the coin in the air goes.
        seconds(0.15);
        EXPECT_EQ(textOf("Coin"), c.coin == 0 ? "HEADS" : "TAILS");
        EXPECT_TRUE(shows(std::string(c.moment) + " Banner"));
        ASSERT_TRUE(shows(menu::kPlay));
        EXPECT_TRUE(shows(c.result));
        EXPECT_FALSE(shows(std::string(menu::kTossPage) + " Line"));
        EXPECT_FALSE(shows(menu::kCallHeads));
        EXPECT_TRUE(shows("Toss Play Line"));

        tap(menu::kPlay);
        EXPECT_EQ(scene().index(), kMatchScene);
        EXPECT_EQ(stored("TeamA"), 3);
        EXPECT_EQ(stored("TeamB"), 5);
        EXPECT_EQ(stored("TossValue"), c.tossValue);
        EXPECT_EQ(stored("GameHalfIndex"), 0);
        const std::array<int, 7> squad = {4, 0, 6, 1, 2, 5, 3};
        for (int slot = 0; slot < 7; ++slot) {
            EXPECT_EQ(stored("Player" + std::to_string(slot)), squad[slot]) << slot;
            EXPECT_EQ(stored("Computer" + std::to_string(slot)), slot) << "its first seven";
        }
        frames(2);
        EXPECT_TRUE(shows(c.firstTurn)) << "the toss's winner raids first";
    }
}

TEST_F(MenuSceneTest, LeavingTheTossPageMidTossShowsItFreshOnReturn) {
    loadMenu();
    upToTheToss();
    tap(menu::kCallTails);
    tap(menu::kTossGo);
    tap(menu::kTossBack);
    ASSERT_TRUE(shows(menu::kSquadPage));
    // Longer than the four seconds a toss takes, so one still running behind the squad page would
    // have ended and brought up its result and Play.
    seconds(5);
    // The squad is still full after the way back, so Done is there to tap.
    tap(menu::kSquadDone);
    EXPECT_TRUE(shows(menu::kTossGo));
    EXPECT_TRUE(shows("Coin Waiting"));
    EXPECT_FALSE(shows("Coin"));
    EXPECT_FALSE(shows(menu::kPlay));
    EXPECT_EQ(line(menu::kTossPage), "Call heads or tails, then toss the coin");
}

// The back key asks first; back again or Stay and the menu goes on, Quit
// leaves the game with the half flag 0.
TEST_F(MenuSceneTest, TheBackKeyInTheMenuAsksThenQuitsWithTheHalfFlagZero) {
    engine.settings().setInt("GameHalfIndex", 1);
    loadMenu();
    const std::string asking = menu::kQuitGamePanel;
    player.key(Key::Escape).idle(1).runAll();
    EXPECT_TRUE(shows(asking)) << "Quit the game?";
    player.key(Key::Escape).idle(1).runAll();
    EXPECT_FALSE(shows(asking)) << "back again: the menu goes on";
    tap(menu::kTeamANext);
    EXPECT_NE(picker(menu::kTeamAPicker).finalTeamIndex, 0) << "and answers taps";

    player.key(Key::Escape).idle(1).runAll();
    tap(asking + " No");
    EXPECT_FALSE(shows(asking));
    EXPECT_FALSE(engine.hasQuit());

    player.key(Key::Escape).idle(1).runAll();
    tap(asking + " Yes");
    EXPECT_TRUE(engine.hasQuit());
    EXPECT_EQ(stored("GameHalfIndex"), 0);
}

// Back is the page's own way back where it has one, and the question
// only on the first pages.
TEST_F(MenuSceneTest, TheBackKeyStepsBackAPageAndAsksOnlyOnTheTeams) {
    loadMenu();
    auto back = [&] { player.key(Key::Escape).idle(1).runAll(); };
    const std::string asking = menu::kQuitGamePanel;
    tap(menu::kHowToPlay);
    back();
    EXPECT_TRUE(shows(menu::kTeamsPage)) << "how to play -> the teams";
    EXPECT_FALSE(shows(asking));
    upToTheToss();
    back();
    EXPECT_TRUE(shows(menu::kSquadPage)) << "the toss -> the squad";
    EXPECT_TRUE(shows(menu::kSquadDone)) << "with the squad as it was";
    back();
    EXPECT_TRUE(shows(menu::kTeamsPage)) << "the squad -> the teams";
    EXPECT_FALSE(shows(asking));
    back();
    EXPECT_TRUE(shows(asking)) << "the teams: Quit the game?";
    EXPECT_FALSE(engine.hasQuit());
}

// A phone held upright: each page's controls stay on the screen and clear
// of each other, and turned sideways again the page is as it was built.
TEST_F(MenuSceneTest, UprightEachPageKeepsItsControlsOnTheScreenAndApart) {
    const Screen wide = engine.screen();
    engine.screen() = {780, 1688, 2};  // 390 x 844 CSS pixels
    loadMenu();
    auto checkPage = [&](const char* page) {
        const CanvasSpace canvas = CanvasSpace::forScreen(engine.screen(), scene().layoutWidth);
        std::vector<std::pair<std::string, Rect>> shown;
        for (Button* control : scene().findComponents<Button>())
            if (control->isActiveAndEnabled())
                shown.emplace_back(control->gameObject().name(),
                                   layoutRectOf(control->gameObject(), canvas));
        ASSERT_GT(shown.size(), 1u) << page;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const auto& [name, r] = shown[i];
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= canvas.width &&
                        r.y + r.height <= canvas.height)
                << page << ": " << name << " off the screen";
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const Rect& o = shown[j].second;
                const bool apart = r.x + r.width <= o.x || o.x + o.width <= r.x ||
                                   r.y + r.height <= o.y || o.y + o.height <= r.y;
                EXPECT_TRUE(apart) << page << ": " << name << " over " << shown[j].first;
            }
        }
    };
    checkPage(menu::kTeamsPage);
    const Vector2 uprightCard = centreOf("Team B Card");
    tap(menu::kHowToPlay);
    checkPage(menu::kHowToPlayPage);
    tap(menu::kHowToPlayClose);
    upToTheToss();
    checkPage(menu::kTossPage);
    tap(menu::kTossBack);
    checkPage(menu::kSquadPage);

    engine.screen() = wide;
    frames(1);
    tap(menu::kSquadBack);
    EXPECT_EQ(scene().layoutWidth, 1280);
    EXPECT_EQ(centreOf("Team B Card"), (Vector2{640 + 330, 360 - 10})) << "back where it was built";
    EXPECT_NE(uprightCard.x, centreOf("Team B Card").x);
}

}  // namespace
}  // namespace kr::test
