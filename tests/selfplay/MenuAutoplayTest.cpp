#include "selfplay/MenuAutoplay.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "content/Teams.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

class MenuAutoplayTest : public MatchFixture {
protected:
    // Runs the menu with its scripted player until the match loads; false
    // if it never does.
    bool playTheMenu(std::optional<int> a, std::optional<int> b) {
        engine.scenes().loadNow(kMenuScene);
        scene().createObject("Menu Player").addComponent<MenuAutoplay>(a, b);
        for (int frame = 0; frame < 60 * 60; ++frame) {
            frames(1);
            if (scene().index() == kMatchScene) return true;
        }
        return false;
    }
    std::set<int> squad() {
        std::set<int> players;
        for (int slot = 0; slot < 7; ++slot)
            players.insert(stored("Player" + std::to_string(slot)));
        return players;
    }
};

// Each picker leaves out the other's team, so some pairs take a detour:
// every pair of two teams is reached, with seven players of its own.
TEST_F(MenuAutoplayTest, ReachesEveryPairOfTeamsAndHandsOverAFullSquad) {
    registerScenes();
    for (int a = 0; a < teamCount(); ++a)
        for (int b = 0; b < teamCount(); ++b) {
            if (a == b) continue;
            SCOPED_TRACE(std::to_string(a) + " against " + std::to_string(b));
            ASSERT_TRUE(playTheMenu(a, b));
            EXPECT_EQ(stored("TeamA"), a);
            EXPECT_EQ(stored("TeamB"), b);
            EXPECT_EQ(squad().size(), 7u) << "seven different players";
            EXPECT_LT(*squad().rbegin(), static_cast<int>(teamAt(a).roster.size()));
        }
}

}  // namespace
}  // namespace kr::test
