/*
 * Takes a hand-built menu from team choice to squad and checks which integers are in the settings
 * store after the saver has run. Each test loads the menu, calls SaveData or Quit on the saver and
 * reads keys back through stored(). Where a fresh write must be told from a leftover, the store is
 * seeded with other values first.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tests/setup/MenuFixture.h"

namespace kr::test {
namespace {

const std::array<const char*, 8> kStoredScoreKeys = {"AtotalScore", "AtacklePoint", "Araid",
                                                     "Aallout",     "BtotalScore",  "BtacklePoint",
                                                     "Braid",       "Ballout"};

class HandOverTest : public MenuFixture {
protected:
    // Teams 3 and 5 picked, a lost toss and the squad 4, 0, 6, 1, 2, 5, 3.
    void setUpAMatch() {
        load();
        tap(*teamA.next);                              // A leaves out 0: position 1 is team 2
        tap(*teamA.next);                              // team 3
        // Team B starts at position 0 of that list, so four steps end at position 4, which is team
        // 5. Team A has to be settled first, because its choice decides which team B's list lacks.
        for (int i = 0; i < 4; ++i) tap(*teamB.next);  // B leaves out 3: 0 1 2 4 5
        ASSERT_EQ(teamA.picker->finalTeamIndex, 3);
        ASSERT_EQ(teamB.picker->finalTeamIndex, 5);
        toss->TossSelection(0);
        // Queued ahead of DoToss so that the draw is fixed: a call of 0 against a drawn 1 is the
        // lost toss.
        engine.random().queueInt(1);
        toss->DoToss();
        seconds(4.1);
        ASSERT_EQ(toss->tossValue, 1);
        enterSquadScreen();
        addPlayers({4, 0, 6, 1, 2, 5, 3});
    }
    // Values a set-up of an earlier match left in the store.
    void storeAnOldSetUp() {
        // Teams 7, players 9 and half 1 differ from what setUpAMatch leads to (teams 3 and 5,
        // players 0 to 6, half 0), so a key that was not rewritten shows up.
        for (const char* key : {"TeamA", "TeamB", "TossValue"}) engine.settings().setInt(key, 7);
        for (int slot = 0; slot < 7; ++slot) {
            engine.settings().setInt("Player" + std::to_string(slot), 9);
            engine.settings().setInt("Computer" + std::to_string(slot), 9);
        }
        engine.settings().setInt("GameHalfIndex", 1);
    }
};

TEST_F(HandOverTest, SaveDataWritesTheWholeSetUpAndAFirstHalf) {
    storeAnOldSetUp();
    setUpAMatch();
    saver->SaveData();

    EXPECT_EQ(stored("TeamA"), 3);
    EXPECT_EQ(stored("TeamB"), 5);
    EXPECT_EQ(stored("TossValue"), 1);
    EXPECT_EQ(stored("GameHalfIndex"), 0);
    const std::array<int, 7> squadKept = {4, 0, 6, 1, 2, 5, 3};
    for (int slot = 0; slot < 7; ++slot) {
        EXPECT_EQ(stored("Player" + std::to_string(slot)), squadKept[slot]) << slot;
        EXPECT_EQ(stored("Computer" + std::to_string(slot)), slot) << slot;
    }
    EXPECT_FALSE(engine.scenes().loadPending()) << "the scene change is the play control's";
}

TEST_F(HandOverTest, ASquadRebuiltAfterARemovalIsSavedAsShown) {
    setUpAMatch();
    ASSERT_TRUE(removePlayer(6));  // slot 2
    ASSERT_TRUE(addPlayer(8));
    saver->SaveData();

    const std::array<int, 7> shown = {4, 0, 1, 2, 5, 3, 8};
    for (int slot = 0; slot < 7; ++slot)
        EXPECT_EQ(stored("Player" + std::to_string(slot)), shown[slot]) << slot;
}

TEST_F(HandOverTest, AMissingPartOfTheSetUpLeavesTheStoredOneWhole) {
    storeAnOldSetUp();
    setUpAMatch();
    saver->toss.reset();
    // Called the way the play control calls it: inside a behaviour's step.
    engine.scene()->call(*saver, "click", [this] { saver->SaveData(); });

    // The old teams, first player and half flag all survive, so the missing toss has to be noticed
    // before any of them is written.
    EXPECT_EQ(engine.log().errorCount(), 1);
    EXPECT_EQ(stored("TeamA"), 7);
    EXPECT_EQ(stored("TeamB"), 7);
    EXPECT_EQ(stored("Player0"), 9);
    EXPECT_EQ(stored("GameHalfIndex"), 1);
}

TEST_F(HandOverTest, QuittingWritesTheHalfFlagZeroAndKeepsTheStoredScores) {
    engine.settings().setInt("GameHalfIndex", 1);
    for (const char* key : kStoredScoreKeys) engine.settings().setInt(key, 6);
    load();

    engine.scene()->call(*saver, "click", [this] { saver->Quit(); });
    frames(1);

    EXPECT_TRUE(engine.hasQuit());
    EXPECT_EQ(stored("GameHalfIndex"), 0);
    for (const char* key : kStoredScoreKeys) EXPECT_EQ(stored(key), 6) << key;
}

}  // namespace
}  // namespace kr::test
