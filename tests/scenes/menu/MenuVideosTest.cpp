// The menu's videos played by taps: the start video it opens on, with its
// Skip, the how-to-play pager, and the click every button makes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/media/AudioMixer.h"
#include "platform/media/VideoPlayer.h"
#include "platform/ui/VideoSurface.h"
#include "tests/scenes/menu/MenuSceneFixture.h"

namespace kr::test {
namespace {

class MenuVideosTest : public MenuSceneFixture {
protected:
    VideoPlayer& playerOf(const char* name) { return *object(name).getComponent<VideoPlayer>(); }
    double startVideoLength() { return playerOf(menu::kStartVideo).clip->length; }
    std::string pageShown() { return playerOf(menu::kHowToPlayVideo).clip->name; }
    // The words painted on the video's surface this frame.
    std::vector<std::string> paintedWords(const char* name) {
        std::vector<std::string> words;
        for (const VideoShape& s :
             object(name).getComponent<VideoSurface>()->texture->frame().shapes)
            if (s.kind == VideoShape::Kind::Text) words.push_back(s.text);
        return words;
    }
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

// The pager opens from the teams page on its first rule and turns through
// all six and the League's page, its ends closed off; Close goes back to
// the teams.
TEST_F(MenuVideosTest, HowToPlayTurnsThroughTheRulesAndClosesBackToTheTeams) {
    loadMenu();
    tap(menu::kHowToPlay);
    ASSERT_TRUE(shows(menu::kHowToPlayPage));
    EXPECT_FALSE(shows(menu::kTeamsPage));
    EXPECT_NE(line(menu::kHowToPlayPage), "");
    const std::vector<std::string> rules = {"RAID",  "TOUCH",   "BONUS",       "DO OR DIE",
                                            "HOLDS", "ALL OUT", "LEAGUE RULES"};
    for (std::size_t page = 0; page < rules.size(); ++page) {
        SCOPED_TRACE(rules[page]);
        EXPECT_EQ(pageShown(), rules[page]);
        frames(1);
        const auto words = paintedWords(menu::kHowToPlayVideo);
        EXPECT_NE(std::find(words.begin(), words.end(), rules[page]), words.end())
            << "the page paints its rule's name";
        EXPECT_EQ(button(menu::kHowToPlayPrevious).interactable(), page > 0);
        EXPECT_EQ(button(menu::kHowToPlayNext).interactable(), page + 1 < rules.size());
        tap(menu::kHowToPlayNext);
    }
    EXPECT_EQ(pageShown(), "LEAGUE RULES") << "a tap past the last page changes nothing";
    tapTimes(menu::kHowToPlayPrevious, 7);
    EXPECT_EQ(pageShown(), "RAID");
    EXPECT_FALSE(button(menu::kHowToPlayPrevious).interactable());
    EXPECT_TRUE(button(menu::kHowToPlayNext).interactable());

    tap(menu::kHowToPlayClose);
    EXPECT_TRUE(shows(menu::kTeamsPage));
    EXPECT_FALSE(shows(menu::kHowToPlayPage));
}

TEST_F(MenuVideosTest, APageLoopsWhileThePlayerReadsIt) {
    loadMenu();
    tap(menu::kHowToPlay);
    VideoPlayer& page = playerOf(menu::kHowToPlayVideo);
    seconds(page.clip->length + 0.5);
    EXPECT_TRUE(page.isPlaying());
    EXPECT_LT(page.playbackTime(), 1.0);
}

// Every button of the menu clicks, through the menu's one sound source.
TEST_F(MenuVideosTest, EveryButtonPressedClicks) {
    std::vector<float> heard;
    const auto listening = engine.audio().addSink([&](const float* samples, std::size_t count) {
        heard.insert(heard.end(), samples, samples + count);
    });
    auto loudest = [&] {
        float peak = 0;
        for (const float s : heard) peak = std::max(peak, std::abs(s));
        heard.clear();
        return peak;
    };
    openMenu();
    frames(5);
    EXPECT_EQ(loudest(), 0) << "silent until a press";
    for (const char* control : {menu::kStartVideoSkip, menu::kHowToPlay, menu::kHowToPlayNext,
                                menu::kHowToPlayClose, menu::kTeamBNext, menu::kToSquad}) {
        SCOPED_TRACE(control);
        tap(control);
        frames(3);
        EXPECT_GT(loudest(), 0.05f);
    }
}

}  // namespace
}  // namespace kr::test
