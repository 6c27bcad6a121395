/*
 * Checks what reaches a scene through the engine's settings store, and what a half-time save
 * leaves there for the next load. Three tests run the full match scene; the other builds a small
 * scene of its own to observe when the set-up is read. In the half-time test, data goes from live
 * scores to stored keys, and the reloaded match then starts with live scores at zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "match/GetPlayerPrefData.h"
#include "match/SaveFirstHalfData.h"
#include "match/Score.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

using PersistedStateTest = MatchFixture;

TEST_F(PersistedStateTest, EmptyStoreGivesTeamZeroTossZeroAndPlayerZeroEverywhere) {
    loadMatch();
    const auto& prefs = component<GetPlayerPrefData>();
    EXPECT_EQ(prefs.teamAValue, 0);
    EXPECT_EQ(prefs.teamBValue, 0);
    EXPECT_EQ(prefs.tossValue, 0);
    for (int slot = 0; slot < 7; ++slot) {
        EXPECT_EQ(prefs.FinalPlayerIndex[slot], 0);
        EXPECT_EQ(prefs.computerPlayerIndex[slot], 0);
    }
}

// Reads the set-up in its start step, as the match's classes do.
class SetUpReader : public Behaviour {
public:
    using Behaviour::Behaviour;
    Ref<GetPlayerPrefData> prefs;
    // Both fields start at -1, a value the test never stores, so a start step that did not run
    // cannot pass for one that read the set-up.
    int teamB = -1;
    int lastSlot = -1;
    void onBegin() override {
        teamB = prefs->teamBValue;
        lastSlot = prefs->FinalPlayerIndex[6];
    }
};

TEST_F(PersistedStateTest, SetUpIsLoadedAtCreationBeforeAnyStartStep) {
    // The seven values are all different, so a swapped or shifted slot shows up. Slot 6 holds 3,
    // which is what the reader's lastSlot must equal.
    const int squad[7] = {4, 0, 6, 1, 2, 5, 3};
    engine.settings().setInt("TeamA", 3);
    engine.settings().setInt("TeamB", 5);
    engine.settings().setInt("TossValue", 1);
    for (int i = 0; i < 7; ++i) {
        engine.settings().setInt("Player" + std::to_string(i), squad[i]);
        engine.settings().setInt("Computer" + std::to_string(i), i);
    }
    SetUpReader* reader = nullptr;
    // The builder runs inside loadNow, so reader stays null until then. It is captured by
    // reference to carry the pointer out to the checks.
    engine.scenes().registerScene(9, "Reader", [&](Scene& s) {
        // The reader comes first in the scene, yet sees the loaded values.
        reader = &s.createObject("Reader").addComponent<SetUpReader>();
        // The reader already exists when its reference is filled in. That is early enough, because
        // prefs is first used in onBegin, after the builder has finished.
        reader->prefs = s.createObject("Prefs").addComponent<GetPlayerPrefData>();
    });
    engine.scenes().loadNow(9);
    frames(1);

    const auto& prefs = *reader->prefs;
    EXPECT_EQ(prefs.teamAValue, 3);
    EXPECT_EQ(prefs.tossValue, 1);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(prefs.FinalPlayerIndex[i], squad[i]);
        EXPECT_EQ(prefs.computerPlayerIndex[i], i);
    }
    EXPECT_EQ(reader->teamB, 5);
    EXPECT_EQ(reader->lastSlot, 3);
}

TEST_F(PersistedStateTest, HalfTimeStoresBothScoresAndReloadsAsSecondHalf) {
    engine.settings().setInt("Fresh Game", 1);
    loadMatch();
    frames(1);
    Score& a = *object("Team A Score").getComponent<Score>();
    Score& b = *object("Team B Score").getComponent<Score>();
    // Team A gets 3 + 2 = 5 in total and Team B 2 + 1 + 1 = 4. The two totals and most counters
    // differ between the teams, so keys written for the wrong side are noticed.
    a.Raid(3);
    a.TacklePoint(2);
    b.Raid(2);
    b.TacklePoint(1);
    b.Allout(1);
    component<GameManager>().FirstHalfActivation();

    component<SaveFirstHalfData>().SaveData();
    EXPECT_EQ(engine.scene()->index(), kMatchScene);
    // The frames let the reloaded match start. The references a and b belong to the scene before
    // the reload, so the score below is looked up again by name.
    frames(2);

    const std::pair<const char*, int> expected[] = {
        {"AtotalScore", 5}, {"AtacklePoint", 2}, {"Araid", 3}, {"Aallout", 0},
        {"BtotalScore", 4}, {"BtacklePoint", 1}, {"Braid", 2}, {"Ballout", 1}};
    for (const auto& [key, value] : expected) EXPECT_EQ(stored(key), value) << key;
    EXPECT_EQ(component<GameManager>().halfTitle->text(), "2nd Half");
    EXPECT_EQ(object("Team A Score").getComponent<Score>()->totalScore, 0)
        << "live scores start again";
}

TEST_F(PersistedStateTest, SaveWithAMissingScoreWritesNothingAndStays) {
    engine.settings().setInt("Fresh Game", 1);
    loadMatch();
    frames(1);
    auto& save = component<SaveFirstHalfData>();
    save.teamA.reset();
    // Gives the intact team something to save: a partial write would leave Braid at 2 instead of
    // 0.
    object("Team B Score").getComponent<Score>()->Raid(2);
    // Called the way a control calls it: inside a behaviour's step.
    engine.scene()->call(component<GameManager>(), "click", [&] { save.SaveData(); });
    EXPECT_FALSE(engine.scenes().loadPending());
    EXPECT_EQ(stored("Braid"), 0);
    EXPECT_EQ(engine.log().errorCount(), 1);
}

}  // namespace
}  // namespace kr::test
