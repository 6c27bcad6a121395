// The teams page's Replays, played with taps: the kept replays listed a
// page at a time, Watch asking for one, and what cannot be watched said.

#include <gtest/gtest.h>

#include "tests/scenes/FakeShelf.h"
#include "tests/scenes/menu/MenuSceneFixture.h"

namespace kr::test {
namespace {

class ReplaysPageTest : public MenuSceneFixture {
protected:
    FakeShelf shelf;

    void SetUp() override {
        // Seven replays at five rows a page make two pages, of 5 and 2, so the tests see both a
        // full page and a short last one.
        for (int i = 0; i < 7; ++i)
            shelf.list.push_back({"id" + std::to_string(i), "Match " + std::to_string(i),
                                  "You won  \u00B7  2026-12-31 20:0" + std::to_string(i)});
        // Handed over before the menu loads, since a menu loaded without a shelf shows no Replays
        // to tap.
        engine.setReplays(shelf);
        loadMenu();
    }
    // Here i counts rows on the page shown, not entries in the list: on the second page row 0 is
    // Match 5.
    std::string row(int i, const char* part) {
        return textOf(menu::kReplayRowPrefix + std::to_string(i) + " " + part);
    }
    void watch(int i) { tap(menu::kReplayWatchPrefix + std::to_string(i)); }
};

TEST_F(ReplaysPageTest, TheKeptReplaysShowAPageAtATimeNewestFirst) {
    tap(menu::kReplays);
    ASSERT_TRUE(shows(menu::kReplaysPage));
    EXPECT_FALSE(shows(menu::kTeamsPage));
    EXPECT_EQ(row(0, "Title"), "Match 0");
    EXPECT_EQ(row(4, "Detail"), shelf.list[4].detail);
    EXPECT_EQ(textOf("Replays Pages"), "1 / 2");
    EXPECT_FALSE(button(menu::kReplaysPrevious).interactable());

    tap(menu::kReplaysNext);
    EXPECT_EQ(row(0, "Title"), "Match 5");
    EXPECT_EQ(row(1, "Title"), "Match 6");
    EXPECT_FALSE(shows(menu::kReplayRowPrefix + std::string("2"))) << "no more to show";
    EXPECT_FALSE(button(menu::kReplaysNext).interactable());
    // Row 1 of the second page is entry 5 + 1, hence id6.
    watch(1);
    EXPECT_EQ(shelf.played, (std::vector<std::string>{"id6"}));

    tap(menu::kReplaysClose);
    EXPECT_TRUE(shows(menu::kTeamsPage));
}

TEST_F(ReplaysPageTest, AReplayThatCannotBeWatchedIsSaidOnThePage) {
    shelf.refusal = "this replay was made by version 0.0 of the game, not this one";
    tap(menu::kReplays);
    watch(2);
    EXPECT_EQ(shelf.played, (std::vector<std::string>{"id2"}));
    EXPECT_EQ(textOf("Replays Notice"), shelf.refusal);
    // The shelf still holds its refusal, so the blank notice comes from opening the page anew.
    tap(menu::kReplaysClose);
    tap(menu::kReplays);
    EXPECT_EQ(textOf("Replays Notice"), "") << "read again as it opens";
}

TEST_F(ReplaysPageTest, WithNothingKeptThePageSaysHowToKeepOne) {
    // Emptied after the menu has loaded, so the page has to read the list when it opens.
    shelf.list.clear();
    tap(menu::kReplays);
    EXPECT_TRUE(shows("Replays None"));
    EXPECT_FALSE(shows(menu::kReplayRowPrefix + std::string("0")));
    EXPECT_FALSE(shows(menu::kReplaysNext));
}

// A run that keeps no replays has no Replays on its teams page.
TEST(ReplaysPage, WithoutAShelfTheTeamsPageHasNoReplays) {
    // Built by hand rather than run by GoogleTest, so it must define TestBody, which is pure
    // virtual in testing::Test. It derives from MenuSceneFixture directly, and so skips the SetUp
    // that hands over a shelf.
    class Plain : public MenuSceneFixture {
    public:
        void TestBody() override {}
        bool replaysShow() {
            loadMenu();
            return shows(menu::kReplays);
        }
    } plain;
    EXPECT_FALSE(plain.replaysShow());
}

}  // namespace
}  // namespace kr::test
