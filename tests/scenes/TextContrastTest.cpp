#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/Teams.h"
#include "match/GameManager.h"
#include "match/PlayerSelection.h"
#include "match/SceneIndex.h"
#include "match/Score.h"
#include "platform/ScriptedInput.h"
#include "platform/input/Key.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "raid/PlayerController.h"
#include "raid/RaidSelectionPlayer.h"
#include "scenes/match/MatchScene.h"
#include "scenes/menu/MenuScene.h"
#include "setup/SelectTeam.h"
#include "tests/match/MatchFixture.h"
#include "tests/scenes/ReadableTexts.h"
#include "tests/scenes/match/MatchSetUp.h"

namespace kr::test {
namespace {

// Every text a player meets reads on what it is drawn over, 4.5:1 at
// least: the match's screens in each team's colours, and the menu's pages.
class TextContrastTest : public MatchFixture {
protected:
    ScriptedInput pointer{engine};

    void startMatch(int teamA, int teamB, int toss, int half = 0) {
        saveSetUp(engine.settings(), teamA, teamB, toss);
        engine.settings().setInt("Fresh Game", 1);
        engine.settings().setInt("GameHalfIndex", half);
        if (!registered_) registerScenes(60);
        registered_ = true;
        engine.scenes().loadNow(kMatchScene);
        frames(2);
    }
    // Where a finger's position comes in (the default canvas's units),
    // whatever width the scene is laid out in.
    Vector2 centreOf(const char* name) {
        const CanvasSpace own = CanvasSpace::forScreen(engine.screen(), scene().layoutWidth);
        const Vector2 centre = object(name).getComponent<UiRect>()->rectIn(own).center();
        return CanvasSpace::forScreen(engine.screen()).toCanvas(own.toPixels(centre));
    }
    void tap(const char* name) { pointer.tap(centreOf(name)).idle(2).runAll(); }
    // What does not read in this frame, each named with `where`. A control
    // that cannot be used yet (Next at the last team) is dimmed on purpose.
    void check(const std::string& where) {
        for (const Unreadable& poor : unreadableTexts(buildDrawList(scene()))) {
            const GameObject* o = scene().find(poor.object);
            const Button* control = o ? o->getComponent<Button>() : nullptr;
            if (control && !control->interactable()) continue;
            ADD_FAILURE() << where << ": " << poor.said();
        }
    }

private:
    bool registered_ = false;
};

TEST_F(TextContrastTest, TheMatchsScreensInEveryTeamsColours) {
    for (int a = 0; a < teamCount(); ++a) {
        const int b = (a + 1) % teamCount();
        const std::string pair = teamAt(a).shortName + " v " + teamAt(b).shortName;
        startMatch(a, b, 0);
        object("Line-up A 4").getComponent<RaidSelectionPlayer>()->onTapped();
        frames(1);
        check(pair + ", the raid choice");
        tap("Go Raid");
        seconds(0.5);
        check(pair + ", a raid");
        component<PlayerController>().Catched();  // held in his half: the card, no celebration
        seconds(1.8);
        check(pair + ", the outcome card");
        seconds(2);
        check(pair + ", the defence screen");
        // A celebration for each side: its replay, then its card.
        for (int side : {0, 1}) {
            PlayerSelection& turns = component<PlayerSelection>();
            turns.Replay(side);
            turns.PlayVideo();
            seconds(0.8);
            check(pair + ", a celebration of side " + std::to_string(side));
            turns.SkipReplay();
            frames(2);
        }
        tap(kPauseButton);
        check(pair + ", paused");
        tap(kQuitToMenuButton);
        check(pair + ", leaving");
    }
}

TEST_F(TextContrastTest, TheHalvesEndsAndEveryResult) {
    startMatch(2, 5, 0);
    component<GameManager>().FirstHalfActivation();
    seconds(4);
    check("half time");
    struct Case {
        const char* result;
        int a, b;
    };
    for (const Case c : {Case{"won", 3, 1}, Case{"lost", 1, 3}, Case{"a draw", 2, 2}}) {
        startMatch(2, 5, 0, 1);
        component<GameManager>().halfTitle->setText("2nd Half");
        object("Team A Score").getComponent<Score>()->Raid(c.a);
        object("Team B Score").getComponent<Score>()->Raid(c.b);
        component<GameManager>().SecondHalf();
        seconds(4);
        check(std::string("the end screen, ") + c.result);
    }
}

TEST_F(TextContrastTest, TheMenusPagesInEveryTeamsColours) {
    registerScenes(60);
    engine.scenes().loadNow(kIntroScene);
    frames(30);
    check("the intro");
    engine.scenes().loadNow(kMenuScene);
    frames(60);
    check("the start video");
    tap(menu::kStartVideoSkip);
    for (int step = 0; step < teamCount(); ++step) {
        check("the teams, step " + std::to_string(step));
        tap(menu::kTeamANext);
        tap(menu::kTeamBNext);
    }
    tap(menu::kHowToPlay);
    for (int page = 0; page < 6; ++page) {
        seconds(1);
        check("how to play, page " + std::to_string(page + 1));
        tap(menu::kHowToPlayNext);
    }
    tap(menu::kHowToPlayClose);
    // Each of the player's teams in turn (the computer's stays on the last).
    const SelectTeam& yours = *object(menu::kTeamAPicker).getComponent<SelectTeam>();
    for (int step = 0; step < teamCount() - 1; ++step) {
        const std::string team = teamAt(yours.finalTeamIndex).shortName;
        tap(menu::kToSquad);
        for (int p = 0; p < 7; ++p) tap((menu::kAddPrefix + std::to_string(p)).c_str());
        check("the squad of " + team);
        tap(menu::kSquadDone);
        check("the toss, " + team);
        tap(menu::kTossGo);
        seconds(2.2);
        check("the toss's result, " + team);
        tap(menu::kTossBack);
        tap(menu::kSquadBack);
        tap(menu::kTeamAPrevious);
    }
    pointer.key(Key::Escape).idle(2).runAll();
    check("quit the game?");
}

// On a phone, either way up and with its notch, the larger type, the
// stacked menu and the match laid out for the screen still read on what
// they are drawn over.
TEST_F(TextContrastTest, APhonesScreensUprightAndSideways) {
    registerScenes(60);
    for (const Screen& phone :
         {Screen{780, 1688, 2, {94, 0, 68, 0}}, Screen{1688, 780, 2, {0, 94, 42, 94}}}) {
        const std::string way = phone.width < phone.height ? "upright, " : "sideways, ";
        engine.screen() = phone;
        engine.scenes().loadNow(kMenuScene);
        frames(2);
        tap(menu::kStartVideoSkip);
        check(way + "the teams");
        tap(menu::kHowToPlay);
        seconds(1);
        check(way + "how to play");
        tap(menu::kHowToPlayClose);
        tap(menu::kTeamBNext);
        tap(menu::kToSquad);
        // The second time round the squad page brings back the squad kept.
        for (int p = 0; p < 7; ++p) {
            const std::string add = menu::kAddPrefix + std::to_string(p);
            if (object(add.c_str()).activeInHierarchy()) tap(add.c_str());
        }
        ASSERT_TRUE(object(menu::kSquadDone).activeInHierarchy()) << way << "the taps landed";
        check(way + "the squad");
        tap(menu::kSquadDone);
        tap(menu::kTossGo);
        seconds(2.2);
        check(way + "the toss's result");

        startMatch(0, 1, 0);
        object("Line-up A 4").getComponent<RaidSelectionPlayer>()->onTapped();
        frames(1);
        check(way + "the raid choice");
        tap("Go Raid");
        seconds(0.5);
        check(way + "a raid");
        tap(kPauseButton);
        ASSERT_TRUE(object(kPausePanel).activeInHierarchy()) << way;
        check(way + "paused");
    }
}

}  // namespace
}  // namespace kr::test
