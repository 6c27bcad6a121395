#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "match/GameManager.h"
#include "match/SceneIndex.h"
#include "platform/store/SettingsStore.h"
#include "scenes/match/MatchScene.h"
#include "setup/KeptSetUp.h"
#include "tests/scenes/menu/MenuSceneFixture.h"

namespace kr::test {
namespace {

TEST(KeptSetUp, TheNextOpponentPassesOverThePlayersTeamAndGoesRound) {
    struct Case {
        int teamA, teamB, next;
    };
    for (const Case c : {Case{3, 5, 6}, Case{6, 5, 7}, Case{0, 7, 1}, Case{7, 6, 0}, Case{1, 0, 2}})
        EXPECT_EQ(kept::nextOpponent(c.teamA, c.teamB, 8), c.next) << c.teamA << " v " << c.teamB;
}

TEST(KeptSetUp, OnlyAWholeSquadOfSevenDifferentPlayersIsKept) {
    SettingsStore store;
    EXPECT_FALSE(kept::keptSquad(store, 2, 12)) << "nothing kept yet";
    kept::keepSquad(store, 2, {4, 0, 6, 1, 2, 5, 3});
    EXPECT_EQ(kept::keptSquad(store, 2, 12), (kept::Squad{4, 0, 6, 1, 2, 5, 3}));
    EXPECT_FALSE(kept::keptSquad(store, 3, 12)) << "another team's";
    EXPECT_FALSE(kept::keptSquad(store, 2, 6)) << "a player beyond the roster shown";
    store.setInt(kept::lastSquadKey(2, 6), 1);  // player 0 twice
    EXPECT_FALSE(kept::keptSquad(store, 2, 12));
    store.setInt(kept::lastSquadKey(2, 6), 0);  // a slot with nobody
    EXPECT_FALSE(kept::keptSquad(store, 2, 12));
}

// The menu after a match, reached the way a player goes: teams 3 and 5 and
// a squad through the menu, a match to its end screen, then a way back.
class NextMatchTest : public MenuSceneFixture {
protected:
    void playAMatchThenTap(const char* wayOn) {
        loadMenu();
        upToTheToss();
        tap(menu::kCallHeads);
        tap(menu::kTossGo);
        seconds(2.2);
        tap(menu::kPlay);
        ASSERT_EQ(scene().index(), kMatchScene);
        frames(2);
        component<GameManager>().SecondHalf();  // as the match's end comes
        seconds(4);
        ASSERT_TRUE(shows(kEndScreen));
        tap(wayOn);
        ASSERT_EQ(scene().index(), kMenuScene);
    }
    std::vector<std::string> squadOfThree() {
        return slotsOf(3, std::vector<int>(kSquadOfThree.begin(), kSquadOfThree.end()));
    }
};

TEST_F(NextMatchTest, NextMatchKeepsTheTeamAndSquadAndGoesToTheTossAgainstTheNextTeam) {
    playAMatchThenTap(kNextMatchButton);
    ASSERT_TRUE(shows(menu::kTossPage)) << "straight to the toss";
    EXPECT_FALSE(shows(menu::kStartVideoPage));
    EXPECT_EQ(pictureOn("Toss Team A Name"), teamAt(3).nameSprite());
    EXPECT_EQ(pictureOn("Toss Team B Name"), teamAt(6).nameSprite()) << "the team after 5";

    tap(menu::kTossBack);
    EXPECT_EQ(slotPictures(), squadOfThree()) << "his squad, as he built it";
    EXPECT_TRUE(shows(menu::kSquadDone));
    tap(menu::kSquadDone);
    tap(menu::kCallTails);
    tap(menu::kTossGo);
    seconds(2.2);
    tap(menu::kPlay);
    ASSERT_EQ(scene().index(), kMatchScene);
    EXPECT_EQ(stored("TeamA"), 3);
    EXPECT_EQ(stored("TeamB"), 6);
    for (int slot = 0; slot < 7; ++slot)
        EXPECT_EQ(stored("Player" + std::to_string(slot)), kSquadOfThree[slot]) << slot;
}

TEST_F(NextMatchTest, HomeOpensTheTeamsOnThePairingAndTheSquadOnTheOneLastPlayed) {
    playAMatchThenTap(kHomeButton);
    ASSERT_TRUE(shows(menu::kTeamsPage));
    EXPECT_EQ(picker(menu::kTeamAPicker).finalTeamIndex, 3);
    EXPECT_EQ(picker(menu::kTeamBPicker).finalTeamIndex, 5);
    EXPECT_EQ(pictureOn("Team A Card"), "3");
    EXPECT_TRUE(button(menu::kToSquad).clickable());

    // The pickers step on from there, as they would have to reach it.
    tap(menu::kTeamAPrevious);
    EXPECT_EQ(picker(menu::kTeamAPicker).finalTeamIndex, 2);
    tap(menu::kTeamANext);
    tap(menu::kToSquad);
    EXPECT_EQ(slotPictures(), squadOfThree());
    EXPECT_TRUE(shows(menu::kSquadDone));

    // Another team's squad starts empty; back on team 3 his squad is there.
    tap(menu::kSquadBack);
    tap(menu::kTeamANext);
    tap(menu::kToSquad);
    EXPECT_EQ(slotPictures(), slotsOf(4, {}));
    tap(menu::kSquadBack);
    tap(menu::kTeamAPrevious);
    tap(menu::kToSquad);
    EXPECT_EQ(slotPictures(), squadOfThree());
}

}  // namespace
}  // namespace kr::test
