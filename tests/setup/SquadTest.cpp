/*
 * Checks the squad from three sides at once: the pictures in the slots, the player indices held,
 * and the count that switches the done and add controls. Most tests load the menu, enter the squad
 * screen for team 0 and click roster controls, then compare all three with an expected list. The
 * filled-slot count FinalSquad::INDEX is static and so outlives a scene, which is why a reloaded
 * menu is tested too. The last tests work on the counter alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "tests/setup/MenuFixture.h"

#include "content/RuleNumbers.h"

namespace kr::test {
namespace {

class SquadTest : public MenuFixture {
protected:
    // The slot pictures of these players of team 0, then empty slots.
    static std::vector<std::string> slotsOf(const std::vector<int>& players) {
        // Always gives seven names for up to seven players: {3, 5} becomes two small pictures
        // followed by five empty ones.
        std::vector<std::string> expected;
        expected.reserve(rules::kSquad);
        for (int p : players) expected.push_back(smallPicture(0, p).name);
        while (expected.size() < rules::kSquad) expected.push_back(emptySlot().name);
        return expected;
    }
    // The player indices held for the filled slots.
    std::vector<int> heldPlayers() const {
        // INDEX serves as the number of filled slots, so it must lie between 0 and 7 here; entries
        // beyond it are left out because they stand for no chosen player.
        return {squad->playerFinalTeam.begin(), squad->playerFinalTeam.begin() + FinalSquad::INDEX};
    }
    void startOnTeamZero() {
        load();
        enterSquadScreen();
    }
};

TEST_F(SquadTest, TheRosterShowsThePickedTeamOnlyWhenItIsShown) {
    load();
    tap(*teamA.next);  // team 2
    rosterObject->setActive(true);
    EXPECT_EQ(entries[3]->gameObject().getComponent<Image>()->sprite(), largePicture(2, 3));
    EXPECT_EQ(entries[3]->smallProfile, smallPicture(2, 3));

    tap(*teamA.next);  // team 3
    // The roster is still showing, so its entries keep team 2 although team 3 is now picked;
    // hiding and showing it again brings the change in.
    EXPECT_EQ(entries[3]->smallProfile, smallPicture(2, 3));
    rosterObject->setActive(false);
    rosterObject->setActive(true);
    EXPECT_EQ(entries[3]->smallProfile, smallPicture(3, 3));
    EXPECT_EQ(entries[9]->gameObject().getComponent<Image>()->sprite(), largePicture(3, 9));
}

TEST_F(SquadTest, SevenAddsFillTheSlotsInOrderAndOfferDone) {
    startOnTeamZero();
    // Deliberately out of numeric order, so that slots sorted by player index would fail.
    const std::vector<int> picked = {4, 0, 6, 1, 2, 5, 3};
    addPlayers(picked);

    EXPECT_EQ(slotNames(), slotsOf(picked));
    EXPECT_EQ(heldPlayers(), picked);
    EXPECT_EQ(counter->teamCount, 7);
    EXPECT_TRUE(done->activeSelf());
    EXPECT_FALSE(undone->activeSelf());
    EXPECT_TRUE(everyAddControlIs(false));
    EXPECT_FALSE(addPlayer(7)) << "no eighth add from the roster";
}

// One removal: the players added in order, and the slot, not the player, to be emptied.
struct RemovalCase {
    const char* name;
    std::vector<int> added;
    int removedSlot;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const RemovalCase& c, std::ostream* os) {
    *os << c.name;
}

class SquadRemoval : public SquadTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(SquadRemoval, TheGapClosesAndTheHeldPlayersFollowTheSlots) {
    const RemovalCase& c = GetParam();
    startOnTeamZero();
    addPlayers(c.added);
    std::vector<int> staying = c.added;
    // Turns the slot into a player: slot 0 of 4 0 6 1 2 5 3 is player 4, and 0 6 1 2 5 3 must stay
    // in that order.
    const int removed = staying[static_cast<std::size_t>(c.removedSlot)];
    staying.erase(staying.begin() + c.removedSlot);

    ASSERT_TRUE(removePlayer(removed));

    const int left = static_cast<int>(staying.size());
    EXPECT_EQ(slotNames(), slotsOf(staying));
    EXPECT_EQ(FinalSquad::INDEX, left);
    EXPECT_EQ(counter->teamCount, left);
    EXPECT_EQ(heldPlayers(), staying);
    EXPECT_TRUE(undone->activeSelf());
    EXPECT_FALSE(done->activeSelf());
    EXPECT_TRUE(everyAddControlIs(true));

    // Filled up again, the squad held is exactly the seven shown.
    std::vector<int> full = staying;
    // The cases add only players 0 to 6, so those from 7 up are still free. The first case keeps
    // four and takes 7, 8 and 9, the last on the roster; a case keeping fewer would run past its
    // end.
    for (int p = 7; static_cast<int>(full.size()) < rules::kSquad; ++p) {
        ASSERT_TRUE(addPlayer(p));
        full.push_back(p);
    }
    EXPECT_EQ(slotNames(), slotsOf(full));
    EXPECT_EQ(std::vector<int>(squad->playerFinalTeam.begin(), squad->playerFinalTeam.end()), full);
    EXPECT_TRUE(done->activeSelf());
}

// A gap in the middle of a part-filled squad, at the last slot and at the first slot of a full
// one.
INSTANTIATE_TEST_SUITE_P(Cases, SquadRemoval,
                         ::testing::Values(RemovalCase{"FiveAddedThenSlot2", {0, 1, 2, 3, 4}, 2},
                                           RemovalCase{"FullThenSlot6", {4, 0, 6, 1, 2, 5, 3}, 6},
                                           RemovalCase{"FullThenSlot0", {4, 0, 6, 1, 2, 5, 3}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SquadTest, RemovingAPlayerWhoIsNotInTheSquadChangesNothing) {
    startOnTeamZero();
    addPlayers({3, 5});
    entries[8]->RemovePlayer();
    // The five free slots all show this picture, so a search by name alone would find one and
    // lower the count.
    squad->RemoveFromSquad(emptySlot().name);

    EXPECT_EQ(slotNames(), slotsOf({3, 5}));
    EXPECT_EQ(FinalSquad::INDEX, 2);
    EXPECT_EQ(counter->teamCount, 2);
    ASSERT_TRUE(addPlayer(1));
    EXPECT_EQ(slotNames(), slotsOf({3, 5, 1})) << "the next add takes the next free slot";
}

TEST_F(SquadTest, ReturningToTheSameTeamKeepsItsSquad) {
    startOnTeamZero();
    addPlayers({2, 6, 1});
    rosterObject->setActive(false);
    enterSquadScreen();

    EXPECT_EQ(slotNames(), slotsOf({2, 6, 1}));
    EXPECT_EQ(FinalSquad::INDEX, 3);
    EXPECT_EQ(counter->teamCount, 3);
    EXPECT_FALSE(addControls[2]->activeSelf());
    EXPECT_TRUE(removeControls[2]->activeSelf());
}

TEST_F(SquadTest, AnotherTeamEmptiesTheSquadAndResetsEveryControl) {
    startOnTeamZero();
    addPlayers({0, 1, 2, 3, 4, 5, 6});
    rosterObject->setActive(false);
    tap(*teamA.next);  // team 2
    enterSquadScreen();

    EXPECT_EQ(slotNames(), slotsOf({}));
    EXPECT_EQ(FinalSquad::INDEX, 0);
    EXPECT_EQ(counter->teamCount, 0);
    // Team B holds 0, so team A's first step goes to team 2.
    EXPECT_EQ(squad->currentIndex, 2);
    for (int p = 0; p < kRoster; ++p) {
        EXPECT_TRUE(addControls[p]->activeSelf()) << p;
        EXPECT_TRUE(addControls[p]->getComponent<Button>()->interactable()) << p;
        EXPECT_FALSE(removeControls[p]->activeSelf()) << p;
        // All seven adds had switched the add controls off and swapped seven pairs, so both
        // visibility and the interactable flag have to be restored.
        EXPECT_TRUE(removeControls[p]->getComponent<Button>()->interactable()) << p;
    }
    ASSERT_TRUE(addPlayer(5));
    EXPECT_EQ(slots[0]->sprite(), smallPicture(2, 5));
}

TEST_F(SquadTest, ANewMenuStartsItsSquadAtSlotZero) {
    startOnTeamZero();
    addPlayers({0, 1, 2, 3, 4, 5, 6});
    // The count stood at 7 and is static, so without a reset the new menu would take no player at
    // all.
    engine.scenes().loadNow(kMenuScene);  // the menu entered again, same team
    frames(1);
    enterSquadScreen();

    ASSERT_TRUE(addPlayer(3));
    EXPECT_EQ(slotNames(), slotsOf({3}));
    EXPECT_EQ(heldPlayers(), std::vector<int>{3});
    EXPECT_EQ(counter->teamCount, 1);
    EXPECT_EQ(engine.log().errorCount(), 0);
}

TEST_F(SquadTest, NoAddGoesPastTheLastSlotWhateverTheCountHeld) {
    startOnTeamZero();
    // Just past the last slot, far past it, and below the first: each must be refused before it is
    // used as an index.
    for (int stale : {7, 12, -1}) {
        FinalSquad::INDEX = stale;
        squad->AddToSquad(smallPicture(0, 9), 9);
        EXPECT_EQ(FinalSquad::INDEX, stale);
        EXPECT_EQ(slotNames(), slotsOf({})) << stale;
        // Player 9 is not among the starting values 0 to 6, so any write to the array would show.
        EXPECT_EQ(squad->playerFinalTeam, (std::array<int, 7>{0, 1, 2, 3, 4, 5, 6}));
    }
    EXPECT_EQ(engine.log().errorCount(), 0);
}

TEST_F(SquadTest, AnAddTheSquadCannotTakeIsNotCounted) {
    startOnTeamZero();
    addPlayers({0, 1, 2, 3, 4, 5, 6});
    entries[8]->AddPlayer();  // not through the roster, whose controls are off
    // A refused add that was still counted would make this 8, which is not a full squad and would
    // withdraw done.
    EXPECT_EQ(counter->teamCount, 7);
    EXPECT_TRUE(done->activeSelf());
    EXPECT_TRUE(everyAddControlIs(false));
}

// ---- The squad count ----

using SquadCountTest = MenuFixture;

TEST_F(SquadCountTest, EachCallCountsOnePlayerWhateverItsArgument) {
    load();
    for (int argument : {0, 1, 7, -3}) {
        const int before = counter->teamCount;
        // A static call that has to reach the counter of the loaded scene. Four calls add four,
        // and the single removal below leaves 3, whatever number is passed.
        TeamManageDone::TEAMADD(argument);
        EXPECT_EQ(counter->teamCount, before + 1) << argument;
    }
    TeamManageDone::TEAMREMOVE(5);
    EXPECT_EQ(counter->teamCount, 3);
}

TEST_F(SquadCountTest, OnlyExactlySevenOffersDone) {
    load();
    struct Case {
        int count;
        bool full;
    };
    // The count is set directly, so 8 can be tried as well: it shows that the check is for
    // equality with seven, not for at least seven.
    for (const Case c : {Case{6, false}, Case{7, true}, Case{8, false}, Case{0, false}}) {
        counter->teamCount = c.count;
        counter->CheckTeamFulfillment();
        EXPECT_EQ(done->activeSelf(), c.full) << c.count;
        EXPECT_EQ(undone->activeSelf(), !c.full) << c.count;
        EXPECT_TRUE(everyAddControlIs(!c.full)) << c.count;
    }
}

}  // namespace
}  // namespace kr::test
