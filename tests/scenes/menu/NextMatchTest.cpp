/*
 * Checks that a set-up outlives the match it was made for. The plain tests call the kept functions
 * on a bare SettingsStore and pin down which stored pairings and squads count as usable, with some
 * values damaged on purpose. The scene tests then rely on those rules: they set up a match by
 * taps, end it early, leave by one of two buttons and look at what the menu opens on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "match/GameManager.h"
#include "match/SceneIndex.h"
#include "platform/store/SettingsStore.h"
#include "scenes/match/MatchScene.h"
#include "setup/KeptSetUp.h"
#include "tests/scenes/menu/MenuSceneFixture.h"

namespace kr::test {
namespace {

// The next opponent is the team after teamB, or the one after that if the step lands on teamA,
// counting round within 8 teams. With 6 v 5 the step lands on 6, so it goes on to 7; with 0 v 7 it
// wraps to 0, again teamA, and gives 1.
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
    const kept::Squad squad = {4, 0, 6, 1, 2, 5, 3};
    kept::keepSquad(store, 2, squad);
    EXPECT_EQ(kept::keptSquad(store, 2, 12), squad);
    EXPECT_FALSE(kept::keptSquad(store, 3, 12)) << "another team's";
    EXPECT_FALSE(kept::keptSquad(store, 2, 6)) << "a player beyond the roster shown";
    // Slots hold the index plus one, so this 1 puts player 0, already in slot 1, in place of
    // player 3.
    store.setInt(kept::lastSquadKey(2, 6), 1);  // player 0 twice
    EXPECT_FALSE(kept::keptSquad(store, 2, 12));
    store.setInt(kept::lastSquadKey(2, 6), 0);  // a slot with nobody
    EXPECT_FALSE(kept::keptSquad(store, 2, 12));
}

// A squad in the making comes back as far as it went; a damaged one not at all.
TEST(KeptSetUp, ASquadLeftHalfMadeComesBackAsFarAsItWent) {
    struct Case {
        const char* what;
        std::vector<int> slotValues;  // as stored: roster index plus one, 0 for nobody
        std::vector<int> players;
    };
    // An empty slot ends the reading, so the 7 after the gap is dropped, but a bad value discards
    // the whole list, good players before it included. In a roster of 12 the highest index is 11,
    // stored as 12, so 13 is one too many.
    const std::vector<Case> cases = {
        {"three of seven", {5, 1, 7, 0, 0, 0, 0}, {4, 0, 6}},
        {"none yet", {0, 0, 0, 0, 0, 0, 0}, {}},
        {"up to the first empty slot", {5, 1, 0, 7, 0, 0, 0}, {4, 0}},
        {"a player twice", {5, 1, 5, 0, 0, 0, 0}, {}},
        {"one beyond the roster", {5, 13, 0, 0, 0, 0, 0}, {}},
        {"a negative one", {5, -3, 0, 0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SettingsStore store;
        for (int slot = 0; slot < 7; ++slot)
            store.setInt(kept::lastSquadKey(2, slot), c.slotValues[static_cast<std::size_t>(slot)]);
        EXPECT_EQ(kept::keptPlayers(store, 2, 12), c.players) << c.what;
        EXPECT_FALSE(kept::keptSquad(store, 2, 12)) << c.what << ": not a whole squad";
    }
    SettingsStore store;
    kept::keepSquad(store, 2, kept::Squad{4, 0, 6, 1, 2, 5, 3});
    // Were the old slots left alone, this would read back as 8, 9, 6, 1, 2, 5, 3: seven different
    // players, and so a whole squad nobody chose.
    kept::keepSquad(store, 2, std::vector<int>{8, 9});
    EXPECT_EQ(kept::keptPlayers(store, 2, 12), (std::vector<int>{8, 9}))
        << "a shorter squad empties the slots after it";
}

// The picked pairing wins while it is valid; otherwise the TeamA and TeamB keys are used. Indexes
// run from 0 to 7 here, so 9 is refused while 0 is a real team.
TEST(KeptSetUp, ThePickersPairingComesFirstThenTheOneHandedOver) {
    SettingsStore store;
    EXPECT_FALSE(kept::pickedPairing(store, 8)) << "nothing picked or handed over";
    store.setInt("TeamA", 2);
    store.setInt("TeamB", 4);
    const auto handedOver = kept::pickedPairing(store, 8);
    ASSERT_TRUE(handedOver);
    EXPECT_EQ(handedOver->teamA, 2);
    kept::keepPicked(store, {6, 0});
    const auto picked = kept::pickedPairing(store, 8);
    ASSERT_TRUE(picked);
    EXPECT_EQ(std::pair(picked->teamA, picked->teamB), std::pair(6, 0));
    kept::keepPicked(store, {3, 3});
    EXPECT_EQ(kept::pickedPairing(store, 8)->teamA, 2) << "one team twice is no pairing";
    kept::keepPicked(store, {9, 1});
    EXPECT_EQ(kept::pickedPairing(store, 8)->teamA, 2) << "nor a team beyond the list";
}

// The menu after a match, reached the way a player goes: teams 3 and 5 and
// a squad through the menu, a match to its end screen, then a way back.
class NextMatchTest : public MenuSceneFixture {
protected:
    // Returns void because the ASSERT macros require it; a failed one leaves only this helper, and
    // the calling test runs on.
    void playAMatchThenTap(const char* wayOn) {
        loadMenu();
        upToTheToss();
        tap(menu::kCallHeads);
        tap(menu::kTossGo);
        seconds(2.2);
        tap(menu::kPlay);
        ASSERT_EQ(scene().index(), kMatchScene);
        frames(2);
        // Called directly so that the match need not be played out.
        component<GameManager>().SecondHalf();  // as the match's end comes
        seconds(4);
        ASSERT_TRUE(shows(kEndScreen));
        tap(wayOn);
        ASSERT_EQ(scene().index(), kMenuScene);
    }
    // Three is the team's index, not a count: the squad has seven players.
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

    // Back from the toss leads to the squad page, where the slots can be read; Done returns to the
    // toss.
    tap(menu::kTossBack);
    EXPECT_EQ(slotPictures(), squadOfThree()) << "his squad, as he built it";
    EXPECT_TRUE(shows(menu::kSquadDone));
    tap(menu::kSquadDone);
    tap(menu::kCallTails);
    tap(menu::kTossGo);
    seconds(2.2);
    tap(menu::kPlay);
    ASSERT_EQ(scene().index(), kMatchScene);
    // Team 3 and its squad are the same in both matches, so it is the 6 that shows the new pairing
    // was handed over: the first match was against 5.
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
    // Opening team 4's empty squad must not disturb team 3's, as squads are kept under keys that
    // include the team.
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
