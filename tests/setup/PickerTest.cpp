/*
 * Steps the team picker and the object pager through their entries and checks that the shown
 * entry, both buttons and both highlights agree with the position reached. PagerTest loads the
 * menu with its case's entry count and puts either pager behind one PagerView, so one set of tests
 * covers both. The TeamPickerTest tests load the menu themselves and follow the two pickers
 * together: a step rebuilds a picker's list without the team the other one holds at that moment.
 * The label reads the pick when it is activated, so its test toggles it to see a new one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/setup/MenuFixture.h"

namespace kr::test {
namespace {

std::vector<std::string> names(const std::vector<Sprite>& pictures) {
    std::vector<std::string> out;
    out.reserve(pictures.size());
    for (const Sprite& p : pictures) out.push_back(p.name);
    return out;
}

// ---- Both pagers: the team picker and the object pager step alike ----

enum class PagerKind { TeamPicker, ObjectPager };

struct PagerCase {
    const char* name;
    PagerKind kind;
    // At least 2: one test steps back from the last entry and expects the position entries - 2,
    // which must not be negative.
    int entries;  // what the pager steps through
};

void PrintTo(const PagerCase& c, std::ostream* os) {
    *os << c.name;
}

// One view of either pager: its buttons, highlights and what it shows.
struct PagerView {
    Button* next;
    Button* previous;
    GameObject* nHighlight;
    GameObject* pHighlight;
    std::function<std::string()> shown;
    std::function<void()> stepBack;  // the operation itself, not the button
    std::string firstEntry;          // what position 0 shows once stepped back to
};

class PagerTest : public MenuFixture, public ::testing::WithParamInterface<PagerCase> {
protected:
    PagerView view;

    void SetUp() override {
        const PagerCase& c = GetParam();
        // Team B stays on team 0, so team A's list is every other team.
        if (c.kind == PagerKind::TeamPicker) thumbnailCount = c.entries + 1;
        if (c.kind == PagerKind::ObjectPager) pageCount = c.entries;
        // The counts have to be set before this call and the view filled after it, since the view
        // copies the pointers to the buttons and highlights.
        load();
        if (c.kind == PagerKind::TeamPicker) {
            view = {teamA.next,
                    teamA.previous,
                    teamA.nHighlight,
                    teamA.pHighlight,
                    [this] { return teamA.holder->sprite().name; },
                    [this] { teamA.picker->Previous(); },
                    "1"};
        } else {
            // Of five pages only the first is on at position 0, so firstEntry is a '1' and four
            // zeros, "10000".
            view = {pagerNext,
                    pagerPrevious,
                    pagerNHighlight,
                    pagerPHighlight,
                    [this] { return shownPages(); },
                    [this] { pager->Previous(); },
                    "1" + std::string(static_cast<std::size_t>(c.entries - 1), '0')};
        }
    }
    std::string shownPages() const {
        std::string s;
        for (const GameObject* page : pages) s += page->activeSelf() ? '1' : '0';
        return s;
    }
    int entries() const { return GetParam().entries; }

    // Both buttons and their highlights agree with the position: previous
    // is usable past the first entry, next before the last.
    void expectButtonsFor(int position) {
        // With two entries, position 0 allows only next and position 1 only previous; with seven,
        // positions 1 to 5 allow both.
        const bool canGoBack = position > 0;
        const bool canGoOn = position < entries() - 1;
        EXPECT_EQ(view.previous->interactable(), canGoBack) << "at " << position;
        EXPECT_EQ(highlightOn(*view.pHighlight), canGoBack) << "at " << position;
        EXPECT_EQ(view.next->interactable(), canGoOn) << "at " << position;
        EXPECT_EQ(highlightOn(*view.nHighlight), canGoOn) << "at " << position;
    }
};

TEST_P(PagerTest, TapsWalkToTheEndAndBackWithEveryButtonUsableWhereItLeadsSomewhere) {
    expectButtonsFor(0);
    std::vector<std::string> seen = {view.firstEntry};
    for (int position = 1; position < entries(); ++position) {
        tap(*view.next);
        expectButtonsFor(position);
        seen.push_back(view.shown());
    }
    // The walk forward ended on entries - 1, so the first tap back lands on entries - 2. seen is
    // indexed by position, which is why it was started with the entry for position 0.
    for (int position = entries() - 2; position >= 0; --position) {
        tap(*view.previous);
        expectButtonsFor(position);
        EXPECT_EQ(view.shown(), seen[static_cast<std::size_t>(position)]) << "back at " << position;
    }
}

TEST_P(PagerTest, AtTheLastEntryNextIsOffAndAFurtherStepChangesNothing) {
    for (int i = 1; i < entries(); ++i) tap(*view.next);
    const std::string last = view.shown();
    EXPECT_FALSE(view.next->interactable());
    EXPECT_FALSE(highlightOn(*view.nHighlight));

    // The tap goes through the button, which is off here; the direct Next() does not, and tests
    // the pager's own stop at the end.
    tap(*view.next);
    if (GetParam().kind == PagerKind::TeamPicker)
        teamA.picker->Next();
    else
        pager->Next();

    EXPECT_EQ(view.shown(), last);
    expectButtonsFor(entries() - 1);
}

TEST_P(PagerTest, PreviousAtTheFirstEntryChangesNothing) {
    const std::string first = view.shown();
    view.stepBack();
    EXPECT_EQ(view.shown(), first);
    expectButtonsFor(0);
    EXPECT_EQ(engine.log().errorCount(), 0);
}

TEST_P(PagerTest, PreviousOntoTheSecondToLastEntryTurnsNextBackOn) {
    for (int i = 1; i < entries(); ++i) tap(*view.next);
    tap(*view.previous);
    EXPECT_TRUE(view.next->interactable());
    EXPECT_TRUE(highlightOn(*view.nHighlight));
    // With seven entries this is position 5, where both buttons are on; with two it is position 0,
    // so previous goes off in the same step that turns next on.
    expectButtonsFor(entries() - 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PagerTest,
    ::testing::Values(PagerCase{"TeamPickerOfSeven", PagerKind::TeamPicker, 7},
                      PagerCase{"ObjectPagerOfFive", PagerKind::ObjectPager, 5},
                      // Second entry both last and position 1: both buttons change.
                      PagerCase{"TeamPickerOfTwo", PagerKind::TeamPicker, 2},
                      PagerCase{"ObjectPagerOfTwo", PagerKind::ObjectPager, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The team pickers ----

using TeamPickerTest = MenuFixture;

TEST_F(TeamPickerTest, StartsWithPreviousOffAndItsLabelKeyZeroed) {
    // Values other than zero, so that the zeros read back below show that loading the menu wrote
    // them.
    engine.settings().setInt("TeamALabel", 9);
    engine.settings().setInt("TeamBLabel", 4);
    load();
    for (const PickerParts* p : {&teamA, &teamB}) {
        EXPECT_FALSE(p->previous->interactable());
        EXPECT_FALSE(highlightOn(*p->pHighlight));
        EXPECT_TRUE(p->next->interactable());
        EXPECT_EQ(p->picker->finalTeamIndex, 0);
    }
    EXPECT_EQ(stored("TeamALabel"), 0);
    EXPECT_EQ(stored("TeamBLabel"), 0);
}

TEST_F(TeamPickerTest, FirstNextSkipsTheOtherPickersTeam) {
    load();
    tap(*teamA.next);

    EXPECT_EQ(names(teamA.picker->currentThumbnail),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    // The step goes from position 0 to position 1, and with team 0 left out the list starts at 1,
    // so the first tap gives team 2 and not team 1.
    EXPECT_EQ(teamA.holder->sprite().name, "2");
    EXPECT_EQ(teamA.picker->finalTeamIndex, 2);
    EXPECT_TRUE(teamA.previous->interactable());
    EXPECT_TRUE(highlightOn(*teamA.pHighlight));
}

TEST_F(TeamPickerTest, TheOtherPickersChoiceIsReadAtTheNextStepNeverPushed) {
    load();
    tap(*teamA.next);  // A: 1..7, position 1: team 2
    // B's list without team 2 is 0, 1, 3 and so on, so position 1 is team 1. A keeps team 2 until
    // its own next step reads B's choice.
    tap(*teamB.next);  // B: all but 2, position 1: team 1
    EXPECT_EQ(teamB.picker->finalTeamIndex, 1);
    EXPECT_EQ(teamA.holder->sprite().name, "2") << "A does not move with B";
    EXPECT_EQ(teamA.picker->finalTeamIndex, 2);

    tap(*teamA.next);  // A: all but 1, position 2: team 3
    EXPECT_EQ(teamA.picker->finalTeamIndex, 3);
    EXPECT_NE(teamA.picker->finalTeamIndex, teamB.picker->finalTeamIndex);
}

TEST_F(TeamPickerTest, AThumbnailNotNamedByATeamIndexIsLoggedAndTheChoiceStays) {
    load();
    // With thumbnail 0 left out, position 1 is thumbnail 2, so the first tap lands on the renamed
    // one. Its name gives no index and finalTeamIndex keeps 0; the second tap reaches thumbnail 3.
    teamA.picker->thumbnails[2].name = "Mongoose";
    tap(*teamA.next);
    EXPECT_EQ(teamA.picker->finalTeamIndex, 0);
    EXPECT_TRUE(engine.log().contains("Mongoose"));
    tap(*teamA.next);
    EXPECT_EQ(teamA.picker->finalTeamIndex, 3) << "the picker goes on";
}

TEST_F(TeamPickerTest, TheLabelShowsThePickedTeamOnlyWhenItIsShown) {
    load();
    tap(*teamA.next);
    labelObject->setActive(true);
    EXPECT_EQ(label->logo->sprite().name, "Logo 2");
    EXPECT_EQ(label->nameA->sprite().name, "Name 2");

    tap(*teamA.next);
    EXPECT_EQ(label->logo->sprite().name, "Logo 2") << "no refresh while shown";

    labelObject->setActive(false);
    labelObject->setActive(true);
    EXPECT_EQ(label->logo->sprite().name, "Logo 3");
    EXPECT_EQ(label->nameA->sprite().name, "Name 3");
}

}  // namespace
}  // namespace kr::test
