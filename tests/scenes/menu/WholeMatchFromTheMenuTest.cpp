#include <gtest/gtest.h>

#include <array>
#include <string>

#include "match/Score.h"
#include "scenes/match/MatchScene.h"
#include "selfplay/Autoplay.h"
#include "tests/scenes/menu/MenuSceneFixture.h"

namespace kr::test {
namespace {

// One team's four counters: total, raid, tackle, all-out.
using Counters = std::array<int, 4>;

class WholeMatchFromTheMenuTest : public MenuSceneFixture {
protected:
    Counters live(const char* team) {
        const Score& s = *object(team).getComponent<Score>();
        return {s.totalScore, s.raid, s.tacklePoint, s.allout};
    }
    Counters storedHalf(const std::string& side) {
        return {stored(side + "totalScore"), stored(side + "raid"), stored(side + "tacklePoint"),
                stored(side + "allout")};
    }
    Counters onTheEndScreen(const std::string& side) {
        Counters shown{};
        const char* rows[] = {"Total", "Raid", "Tackle", "All out"};
        for (int i = 0; i < 4; ++i) shown[i] = std::stoi(textOf("End " + side + " " + rows[i]));
        return shown;
    }
    static Counters sum(const Counters& a, const Counters& b) {
        return {a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]};
    }
    // Plays on until the named panel shows; false if it never does.
    bool playUntilShown(const char* panel, double limit) {
        for (double t = 0; t < limit; t += kFrame) {
            frames(1);
            GameObject* p = scene().find(panel);
            if (!p || !p->activeInHierarchy()) continue;
            frames(1);  // its first frame fills it in
            return true;
        }
        return false;
    }
};

// The whole game as a person goes through it: the menu by taps, then both
// halves (the scripted player takes the turns), and the end screen adds the
// first half, stored at half time, to the second half's live scores.
TEST_F(WholeMatchFromTheMenuTest, TheEndScreenAddsTheStoredFirstHalfToTheLiveSecond) {
    engine.random().setSeed(11);
    int matchLoads = 0;
    engine.scenes().sceneLoaded.add([&](Scene& s) {
        if (s.index() != kMatchScene) return;
        ++matchLoads;
        s.createObject("Scripted Player").addComponent<Autoplay>();
    });
    loadMenu(40);
    upToTheToss();
    tap(menu::kTossGo);
    seconds(4.1);
    tap(menu::kPlay);
    ASSERT_EQ(matchLoads, 1);
    EXPECT_EQ(textOf("Half Title"), "1st Half");

    ASSERT_TRUE(playUntilShown(kHalfTimePanel, 120));
    const Counters firstA = live("Team A Score"), firstB = live("Team B Score");
    EXPECT_GT(firstA[0] + firstB[0], 0) << "somebody scored in the first half";
    ASSERT_TRUE(playUntilShown(kEndScreen, 120));
    ASSERT_EQ(matchLoads, 2) << "the second half is the match scene again";
    EXPECT_EQ(storedHalf("A"), firstA);
    EXPECT_EQ(storedHalf("B"), firstB);

    const Counters secondA = live("Team A Score"), secondB = live("Team B Score");
    EXPECT_EQ(onTheEndScreen("A"), sum(storedHalf("A"), secondA));
    EXPECT_EQ(onTheEndScreen("B"), sum(storedHalf("B"), secondB));
    EXPECT_EQ(onTheEndScreen("A"), sum(firstA, secondA));
    EXPECT_EQ(textOf("End A Name"), teamAt(3).name);
    EXPECT_EQ(textOf("End B Name"), teamAt(5).name);
    const int a = onTheEndScreen("A")[0], b = onTheEndScreen("B")[0];
    EXPECT_EQ(pictureOn("Result"), a > b ? "Won" : a < b ? "Lost" : "Draw");
}

}  // namespace
}  // namespace kr::test
