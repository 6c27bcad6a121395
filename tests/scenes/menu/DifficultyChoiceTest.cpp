#include <gtest/gtest.h>

#include <variant>

#include "platform/animation/Animator.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchScene.h"
#include "scenes/menu/DifficultyChoice.h"
#include "tests/scenes/menu/MenuSceneFixture.h"

namespace kr::test {
namespace {

class DifficultyChoiceTest : public MenuSceneFixture {
protected:
    bool looksChosen(Difficulty level) {
        return object(difficultyButtonName(level).c_str()).getComponent<Image>()->color() ==
               ui::kGold;
    }
    // How long the computer's defenders wind up for a hold in a match made now.
    float windUpInAMatch() {
        engine.scenes().loadNow(kMatchScene);
        const Animator& defender = *object("Enemy 4").getComponent<Animator>();
        const AnimatorController& controller = *defender.controllerRef().controller();
        const AnimatorState& state = controller.state(controller.findState("Wind Up"));
        return std::get<AnimationClip>(state.motion).length;
    }
};

// Tapped on the teams page, a level is the one shown chosen, kept in the
// settings, seen again when the menu opens, and the one the match is made at.
TEST_F(DifficultyChoiceTest, TheLevelTappedIsKeptAndPlayed) {
    loadMenu();
    EXPECT_TRUE(looksChosen(Difficulty::Normal)) << "a new player plays Normal";
    EXPECT_FALSE(looksChosen(Difficulty::Hard));
    const DifficultyLevels levels;
    for (Difficulty level : {Difficulty::Hard, Difficulty::Easy, Difficulty::Normal}) {
        SCOPED_TRACE(difficultyName(level));
        loadMenu();
        tap(difficultyButtonName(level));
        EXPECT_EQ(stored(kDifficultyKey), static_cast<int>(level));
        for (Difficulty other : DifficultyChoice::kLevels)
            EXPECT_EQ(looksChosen(other), other == level);
        loadMenu();
        EXPECT_TRUE(looksChosen(level)) << "the kept choice shows";
        EXPECT_FLOAT_EQ(windUpInAMatch(), levels.at(level).windUpSeconds);
    }
}

TEST_F(DifficultyChoiceTest, AStoredValueNoLevelHasPlaysNormal) {
    engine.settings().setInt(kDifficultyKey, 7);
    loadMenu();
    EXPECT_TRUE(looksChosen(Difficulty::Normal));
    EXPECT_FLOAT_EQ(windUpInAMatch(), DifficultyLevels{}.normal.windUpSeconds);
}

}  // namespace
}  // namespace kr::test
