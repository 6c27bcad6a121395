#include <gtest/gtest.h>

#include "scenes/UiParts.h"
#include "scenes/menu/RulesChoice.h"
#include "tests/scenes/menu/MenuSceneFixture.h"

namespace kr::test {
namespace {

class RulesChoiceTest : public MenuSceneFixture {
protected:
    bool looksChosen(Rules rules) {
        return object(rulesButtonName(rules).c_str()).getComponent<Image>()->color() == ui::kGold;
    }
};

// Tapped on the teams page, the rules are the ones shown chosen, kept in the
// settings and seen again when the menu opens; a new player plays Classic,
// and a stored value that names no rules reads as Classic.
TEST_F(RulesChoiceTest, TheRulesTappedAreKeptAndShown) {
    loadMenu();
    EXPECT_TRUE(looksChosen(Rules::Classic)) << "a new player plays Classic";
    EXPECT_FALSE(looksChosen(Rules::League));
    for (Rules rules : {Rules::League, Rules::Classic}) {
        SCOPED_TRACE(rulesName(rules));
        loadMenu();
        tap(rulesButtonName(rules));
        EXPECT_EQ(stored(kRulesKey), static_cast<int>(rules));
        for (Rules other : RulesChoice::kRules) EXPECT_EQ(looksChosen(other), other == rules);
        loadMenu();
        EXPECT_TRUE(looksChosen(rules)) << "the kept choice shows";
    }
    engine.settings().setInt(kRulesKey, 7);
    loadMenu();
    EXPECT_TRUE(looksChosen(Rules::Classic));
}

}  // namespace
}  // namespace kr::test
