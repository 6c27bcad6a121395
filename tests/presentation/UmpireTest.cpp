/*
 * Checks which signal an umpire figure gives for its trigger number when it is shown again, and
 * which total each score signal writes onto a board. The build step loads two scores and the
 * figure and runs two frames, so the start is over before a test acts. Hiding and showing the
 * figure afterwards is what sets off a signal. A missing score or a missing figure must end in one
 * logged error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/Score.h"
#include "platform/ui/Text.h"
#include "presentation/UmpireController.h"
#include "tests/presentation/StandsFixture.h"

namespace kr::test {
namespace {

class UmpireTest : public StandsTest {
protected:
    UmpireController* umpire = nullptr;
    Score* left = nullptr;
    Score* right = nullptr;

    void build(int trigger) {
        // The fields are filled while the scene loads, before the first frame runs, so the
        // component finds them set when it begins.
        load([this, trigger](Scene& s) {
            left = &score(s, "Team A Score");
            right = &score(s, "Team B Score");
            GameObject& figure = s.createObject("Umpire");
            animate(figure, {"Left", "Right"});
            umpire = &figure.addComponent<UmpireController>();
            umpire->left = *left;
            umpire->right = *right;
            umpire->trigger = trigger;
        });
        frames(2);
    }
    static Score& score(Scene& s, const std::string& name) {
        Score& score = s.createObject(name).addComponent<Score>();
        // The board starts at "0", which lets a test see that a text was not written.
        score.scoreT = s.createObject(name + " Number").addComponent<Text>("0");
        return score;
    }
    // Hides the umpire for a frame and shows it again, as the turns do.
    void showAgain() {
        umpire->gameObject().setActive(false);
        frames(1);
        umpire->gameObject().setActive(true);
        frames(1);
    }
};

struct SignalCase {
    int trigger;
    // Triggers 1 and 2 give "Left" and "Right"; 0 and 3 stand for values outside these and leave
    // the figure in "Stand".
    const char* shown;  // the figure's state each time it is shown again
};

class UmpireSignalTest : public UmpireTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(UmpireSignalTest, SignalsEachTimeItIsShownButNotWhenTheSceneStarts) {
    build(GetParam().trigger);
    EXPECT_EQ(stateOf(umpire->gameObject()), "Stand")
        << "the first showing comes before the look-up";
    showAgain();
    EXPECT_EQ(stateOf(umpire->gameObject()), GetParam().shown);
    showAgain();  // hidden, the figure stood again; shown, it signals again
    EXPECT_EQ(stateOf(umpire->gameObject()), GetParam().shown);
    EXPECT_EQ(engine.log().errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Umpire, UmpireSignalTest,
                         ::testing::Values(SignalCase{2, "Right"}, SignalCase{1, "Left"},
                                           SignalCase{0, "Stand"}, SignalCase{3, "Stand"}),
                         [](const auto& info) {
                             return "Trigger" + std::to_string(info.param.trigger);
                         });

struct ScoreSignalCase {
    const char* name;
    // A member pointer lets one test body drive either signal.
    void (UmpireController::*signal)();
    const char* leftShows;
    const char* rightShows;
};

class UmpireScoreTest : public UmpireTest, public ::testing::WithParamInterface<ScoreSignalCase> {};

// The sides are crossed: the left signal refreshes the right score.
TEST_P(UmpireScoreTest, ASignalCopiesTheOtherSidesTotalOntoItsBoard) {
    build(0);
    left->Raid(5);
    right->Raid(9);
    // The right total is now 9 + 3 = 12 and the left one 5, while both boards still read "0". A
    // left signal must turn just the right board to "12".
    right->TacklePoint(3);
    std::invoke(GetParam().signal, *umpire);
    EXPECT_EQ(left->scoreT->text(), GetParam().leftShows);
    EXPECT_EQ(right->scoreT->text(), GetParam().rightShows);
}

INSTANTIATE_TEST_SUITE_P(
    Umpire, UmpireScoreTest,
    ::testing::Values(ScoreSignalCase{"Left", &UmpireController::LeftTeamScore, "0", "12"},
                      ScoreSignalCase{"Right", &UmpireController::RightTeamScore, "5", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UmpireTest, AMissingScoreIsLoggedAndNoBoardChanges) {
    build(0);
    right->Raid(4);
    // The right score is the one removed because the left signal is the one that reads it.
    umpire->right.reset();
    cue([this] { umpire->LeftTeamScore(); });
    EXPECT_EQ(engine.log().errorCount(), 1);
    EXPECT_EQ(left->scoreT->text(), "0");
    EXPECT_EQ(right->scoreT->text(), "0");
}

TEST_F(UmpireTest, AnUmpireWithoutAFigureReportsItsSignalsFromTheSecondShowingOn) {
    load([this](Scene& s) {
        umpire = &s.createObject("Umpire").addComponent<UmpireController>();
        umpire->trigger = 2;
    });
    frames(1);
    EXPECT_EQ(engine.log().errorCount(), 0);
    // Nothing was logged at the first showing because no signal is given then; the second one
    // tries and logs a single error naming the object.
    showAgain();
    EXPECT_EQ(engine.log().errorCount(), 1);
    EXPECT_TRUE(logged("'Umpire' (enabled)"));
}

}  // namespace
}  // namespace kr::test
