// The menu's videos played by taps: the start video it opens on, with its
// Skip.

#include <gtest/gtest.h>

#include <string>

#include "platform/media/VideoPlayer.h"
#include "tests/scenes/menu/MenuSceneFixture.h"

namespace kr::test {
namespace {

class MenuVideosTest : public MenuSceneFixture {
protected:
    VideoPlayer& playerOf(const char* name) { return *object(name).getComponent<VideoPlayer>(); }
    double startVideoLength() { return playerOf(menu::kStartVideo).clip->length; }
};

TEST_F(MenuVideosTest, TheMenuOpensOnTheStartVideoWhichHandsOverToTheTeamsWhenItHasRun) {
    openMenu();
    EXPECT_TRUE(shows(menu::kStartVideoPage));
    EXPECT_FALSE(shows(menu::kTeamsPage));
    EXPECT_TRUE(playerOf(menu::kStartVideo).isPlaying()) << "it plays by itself";
    EXPECT_NE(textOf("Start Video Line"), "") << "the line that says what to do";
    seconds(startVideoLength() - 0.1);
    EXPECT_TRUE(shows(menu::kStartVideoPage));
    seconds(0.15);
    EXPECT_TRUE(shows(menu::kTeamsPage));
    EXPECT_FALSE(shows(menu::kStartVideoPage));
}

// Skipped, the start video hands over at once and never again: a player
// gone on to the squad stays there when the video's length has passed.
TEST_F(MenuVideosTest, SkipHandsOverAtOnceAndTheVideosEndNoLongerDoes) {
    openMenu();
    seconds(1);
    tap(menu::kStartVideoSkip);
    ASSERT_TRUE(shows(menu::kTeamsPage));
    EXPECT_FALSE(shows(menu::kStartVideoPage));
    tap(menu::kTeamBNext);
    tap(menu::kToSquad);
    ASSERT_TRUE(shows(menu::kSquadPage));
    seconds(startVideoLength());
    EXPECT_TRUE(shows(menu::kSquadPage));
    EXPECT_FALSE(shows(menu::kTeamsPage));
    EXPECT_FALSE(shows(menu::kStartVideoPage));
}

TEST_F(MenuVideosTest, SpaceOrEnterSkipsTheStartVideoAsItsSkipDoes) {
    for (const Key key : {Key::Space, Key::Enter}) {
        openMenu();
        player.key(key).idle(1).runAll();
        EXPECT_TRUE(shows(menu::kTeamsPage));
        EXPECT_FALSE(shows(menu::kStartVideoPage));
    }
}

}  // namespace
}  // namespace kr::test
