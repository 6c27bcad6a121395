// The video screens: waits as long as a video, the intro's hand-over to the
// next scene, the start video's hand-over and skip, and clip pagers.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/media/VideoPlayer.h"
#include "presentation/AVController.h"
#include "presentation/DelayedAction.h"
#include "presentation/HowToPlay.h"
#include "presentation/Logo.h"
#include "presentation/OnVideoCompleted.h"
#include "presentation/PresentationFixture.h"
#include "presentation/StartVideoController.h"
#include "presentation/VideoNextPrevious.h"

namespace kr::test {
namespace {

// A clip here is just a name, to tell which one is shown, and a length in seconds, which the waits
// are measured by.
VideoClipRef video(const std::string& name, double length) {
    auto clip = std::make_shared<VideoClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

// A scene 0 built by each test, and a scene 1, "Menu", to hand over to.
class VideoScreensTest : public EngineTest {
protected:
    VideoScreensTest() {
        // Scene 1 has to be known before a test's own scene asks for it; its index is what inMenu
        // looks for.
        engine_.scenes().registerScene(1, "Menu", [](Scene& s) { s.createObject("Menu"); });
    }
    // Counts 60 frames to the second. Rounding matters because a product such as 6.95 * 60 can
    // land just under 417, and cutting it off would lose a frame.
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }
    bool inMenu() { return scene().index() == 1; }
};

TEST_F(VideoScreensTest, LogoLoadsTheNextSceneAfterTheVideosWholeSeconds) {
    load([](Scene& s) {
        GameObject& intro = s.createObject("Intro");
        intro.addComponent<VideoPlayer>().clip = video("Logo", 7.8);
        intro.addComponent<Logo>().sceneIndex = 1;
    });
    // This is 417 frames. With the 6 below it makes 423, or 7.05 s, so the load must fall around 7
    // s: the length of 7.8 loses its fraction.
    seconds(6.95);
    EXPECT_FALSE(inMenu());
    EXPECT_TRUE(scene().find("Intro")->getComponent<VideoPlayer>()->isPrepared());
    seconds(0.1);
    EXPECT_TRUE(inMenu()) << "7 s, not 7.8 s";
}

TEST_F(VideoScreensTest, LogoWithAVideoUnderASecondLoadsOnALaterFrame) {
    load([](Scene& s) {
        GameObject& intro = s.createObject("Intro");
        // Without its fraction 0.6 is a wait of 0 s, yet the scene must still not change within
        // the frame that starts the wait.
        intro.addComponent<VideoPlayer>().clip = video("Logo", 0.6);
        intro.addComponent<Logo>().sceneIndex = 1;
    });
    frames(1);  // the first frame starts the wait
    EXPECT_FALSE(inMenu());
    frames(1);
    EXPECT_TRUE(inMenu());
}

TEST_F(VideoScreensTest, LogoWaitHoldsWhilePaused) {
    load([](Scene& s) {
        GameObject& intro = s.createObject("Intro");
        intro.addComponent<VideoPlayer>().clip = video("Logo", 2);
        intro.addComponent<Logo>().sceneIndex = 1;
    });
    frames(1);
    // The wait runs on scaled time, so the 300 frames that follow add nothing to it. Once the
    // scale is back, 2.05 s is enough to cover the whole 2 s clip.
    engine_.time().setTimeScale(0);
    seconds(5);
    EXPECT_FALSE(inMenu());
    engine_.time().setTimeScale(1);
    seconds(2.05);
    EXPECT_TRUE(inMenu());
}

TEST_F(VideoScreensTest, VideoWaitsWithoutAPlayerOrClipLogAnErrorAndNeverEnd) {
    int raised = 0;
    load([&](Scene& s) {
        s.createObject("No player").addComponent<Logo>().sceneIndex = 1;
        s.createObject("No clip").addComponent<VideoPlayer>();
        // This component is given no player field: it uses the player on its own object, which
        // here has no clip.
        s.find("No clip")->addComponent<OnVideoCompleted>().onVideoComplet.add([&] { ++raised; });
        auto& delayed = s.createObject("No player set").addComponent<DelayedAction>();
        delayed.delayedAction.add([&] { ++raised; });
        s.createObject("Bare start").addComponent<StartVideoController>();
    });
    seconds(3);
    EXPECT_FALSE(inMenu());
    EXPECT_EQ(raised, 0);
    // One error for each of the four objects: no player for the logo, no clip, no player set, and
    // a start screen with nothing wired.
    EXPECT_EQ(engine_.log().errorCount(), 4);
}

TEST_F(VideoScreensTest, VideoCompletedAndDelayedActionWaitTheirClipsUnrounded) {
    int completed = 0, delayed = 0;
    load([&](Scene& s) {
        GameObject& screen = s.createObject("Screen");
        screen.addComponent<VideoPlayer>().clip = video("Replay", 1.5);
        screen.addComponent<OnVideoCompleted>().onVideoComplet.add([&] { ++completed; });
        GameObject& other = s.createObject("Other");
        auto& player = other.addComponent<VideoPlayer>();
        player.clip = video("Pop-up", 0.75);
        auto& action = s.createObject("Waiter").addComponent<DelayedAction>();
        // The waiter sits on a different object from the player and follows it through this field.
        action.player = player;
        action.delayedAction.add([&] { ++delayed; });
    });
    // Had the 0.75 s been cut to whole seconds, the action would have been raised by now. The same
    // goes for the 1.5 s clip, which is still waiting at 1.45 s and done by 1.55 s.
    seconds(0.7);
    EXPECT_EQ(delayed, 0);
    seconds(0.1);
    EXPECT_EQ(delayed, 1);
    seconds(0.65);
    EXPECT_EQ(completed, 0);
    seconds(0.1);
    EXPECT_EQ(completed, 1);
    // Longer than either clip, so a wait that started over would be counted.
    seconds(3);
    EXPECT_EQ(completed + delayed, 2) << "once each";
}

TEST_F(VideoScreensTest, VideoWaitEndsWithItsObject) {
    int completed = 0;
    load([&](Scene& s) {
        GameObject& screen = s.createObject("Screen");
        screen.addComponent<VideoPlayer>().clip = video("Replay", 1);
        screen.addComponent<OnVideoCompleted>().onVideoComplet.add([&] { ++completed; });
    });
    seconds(0.5);
    // Hidden halfway through its 1 s wait; the second that follows would be long enough to finish
    // it.
    scene().find("Screen")->setActive(false);
    seconds(1);
    EXPECT_EQ(completed, 0);
}

// "Start" plays a 3 s clip and hands over to "How to play".
class StartVideoTest : public VideoScreensTest {
protected:
    void SetUp() override {
        load([this](Scene& s) {
            GameObject& start = s.createObject("Start");
            player_ = &start.addComponent<VideoPlayer>();
            player_->clip = video("Start", 3);
            controller_ = &start.addComponent<StartVideoController>();
            controller_->videoPlayer = player_;
            GameObject& title = s.createObject("Title");
            GameObject& howTo = s.createObject("How to play");
            // Must start hidden, or the hand-over could not be told from the starting state.
            howTo.setActive(false);
            // The start screen is in its own list, so the hand-over also switches off the object
            // that carries the controller and the player.
            controller_->currentElement = {title, start};
            controller_->nextElement = {howTo};
        });
    }
    // True when all three objects have switched, so a hand-over done halfway does not count.
    bool handedOver() {
        return scene().find("How to play")->activeSelf() && !scene().find("Title")->activeSelf() &&
               !scene().find("Start")->activeSelf();
    }
    VideoPlayer* player_ = nullptr;
    StartVideoController* controller_ = nullptr;
};

TEST_F(StartVideoTest, HandsOverWhenTheClipHasRunItsLength) {
    seconds(2.9);
    EXPECT_FALSE(handedOver());
    seconds(0.15);
    EXPECT_TRUE(handedOver());
    EXPECT_EQ(engine_.log().errorCount(), 0);
}

TEST_F(StartVideoTest, SkipHandsOverAtOnceAndCancelsTheTimedHandOver) {
    seconds(1);
    controller_->Skip();
    EXPECT_TRUE(handedOver());
    // Back to the start screen by hand: the clip's end must not hand over again.
    scene().find("Start")->setActive(true);
    scene().find("Title")->setActive(true);
    // The old wait would have ended 2 s into this stretch. The title is what is checked, because
    // "How to play" is still showing from the skip.
    seconds(3);
    EXPECT_TRUE(scene().find("Title")->activeSelf());
}

TEST_F(StartVideoTest, CalledAgainItWaitsTheClipItHasThen) {
    seconds(1);
    controller_->Skip();
    scene().find("Start")->setActive(true);
    player_->clip = video("Again", 0.5);
    // Beginning again by hand must read the clip set just above: the wait is now 0.5 s, not the 3
    // s of the first one. It is still running at 0.45 s and over by 0.55 s.
    controller_->onBegin();
    seconds(0.45);
    EXPECT_TRUE(scene().find("Start")->activeSelf());
    seconds(0.1);
    EXPECT_TRUE(handedOver());
}

class ClipStepsTest : public VideoScreensTest {
protected:
    void SetUp() override {
        load([this](Scene& s) {
            GameObject& screen = s.createObject("Screen");
            player_ = &screen.addComponent<VideoPlayer>();
            // The player already holds clip 0, so the first step is expected to move on to clip 1.
            player_->clip = clips_[0];
            av_ = &screen.addComponent<AVController>();
            av_->videoPlayer = player_;
            av_->AVClips = clips_;
            av_->onEnd.add([this] { ++ends_; });
        });
        // One frame lets the components begin before a test steps them.
        frames(1);
    }
    std::string clipName() const { return player_->clip ? player_->clip->name : "none"; }

    std::vector<VideoClipRef> clips_{video("Raid", 2), video("Defend", 2), video("Score", 2)};
    VideoPlayer* player_ = nullptr;
    AVController* av_ = nullptr;
    int ends_ = 0;
};

TEST_F(ClipStepsTest, AVChangerStepsThroughTheClipsThenRaisesTheEndEveryTime) {
    av_->AVChanger();
    EXPECT_EQ(clipName(), "Defend");
    EXPECT_FALSE(player_->isPlaying()) << "only given the clip";
    av_->AVChanger();
    EXPECT_EQ(clipName(), "Score");
    EXPECT_EQ(ends_, 0);
    // Both steps past the last clip raise the end, so the count goes to 2, and the player keeps
    // "Score".
    av_->AVChanger();
    av_->AVChanger();
    EXPECT_EQ(ends_, 2);
    EXPECT_EQ(clipName(), "Score");
}

TEST_F(ClipStepsTest, AfterBeingHiddenTheStepsStartOverAtClipOne) {
    av_->AVChanger();
    av_->AVChanger();
    // This third step goes past the end, so the steps are used up before the object is hidden.
    av_->AVChanger();
    av_->gameObject().setActive(false);
    av_->gameObject().setActive(true);
    av_->AVChanger();
    // A fresh round gives "Defend" and not "Raid", because clip 0 counts as already shown.
    EXPECT_EQ(clipName(), "Defend");
}

TEST_F(ClipStepsTest, HowToPlayStepIsSilentPastTheEnd) {
    // Two steps reach the last clip and two go past it, where AVChanger would have raised the end
    // twice.
    for (int i = 0; i < 4; ++i) av_->HowToPlay();
    EXPECT_EQ(clipName(), "Score");
    EXPECT_EQ(ends_, 0);
}

TEST_F(ClipStepsTest, WithoutClipsTheFirstStepRaisesTheEnd) {
    av_->AVClips.clear();
    av_->AVChanger();
    // With an empty list the first step is already past the end, and the player's clip stays as it
    // was.
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(clipName(), "Raid");
}

TEST_F(ClipStepsTest, HowToPlayScreenDoesNothingByItselfAndCyclesWhenStarted) {
    auto& howTo = scene().createObject("How to play").addComponent<HowToPlay>();
    auto& player = howTo.gameObject().addComponent<VideoPlayer>();
    howTo.player = player;
    howTo.clips = {video("One", 1.5), video("Two", 0.5)};
    // Half a second of frames shows that nothing begins until PlayClips is called.
    frames(30);
    EXPECT_EQ(player.clip, nullptr);
    howTo.PlayClips();
    EXPECT_EQ(player.clip->name, "One");
    EXPECT_TRUE(player.isPlaying());
    seconds(0.95);
    EXPECT_EQ(player.clip->name, "One") << "for its whole second";
    int waited = 0;
    // The exact frame of the change is left open by a few frames, and the limit of 10 keeps the
    // loop from running forever if the clip never changes. With the 57 frames above, 4 more make
    // 61, just over the 1 s that remains of 1.5.
    while (player.clip->name == "One" && waited < 10) {
        frames(1);
        ++waited;
    }
    EXPECT_LE(waited, 4);
    EXPECT_EQ(player.clip->name, "Two");
    frames(1);
    EXPECT_EQ(player.clip->name, "One") << "a clip under a second shows a frame, then round again";
}

// How a pager stands: the clip shown and whether each button is clickable.
struct Pager {
    int shown;
    bool nextOn;
    bool previousOn;
    bool operator==(const Pager&) const = default;
};

void PrintTo(const Pager& p, std::ostream* os) {
    *os << "clip " << p.shown << (p.nextOn ? ", next" : "") << (p.previousOn ? ", previous" : "");
}

struct PagerCase {
    const char* name;
    int clips;
    std::string presses;       // 'N' next, 'P' previous
    // Needs one entry for each letter in presses, as the test reads it by the same index.
    std::vector<Pager> after;  // after each press, from clip 0, next on, previous off
};

void PrintTo(const PagerCase& c, std::ostream* os) {
    *os << c.name;
}

class PagerTable : public EngineTest, public ::testing::WithParamInterface<PagerCase> {};

TEST_P(PagerTable, ButtonsFollowTheClipShown) {
    const PagerCase c = GetParam();
    VideoNextPrevious* pager = nullptr;
    VideoPlayer* player = nullptr;
    load([&](Scene& s) {
        GameObject& screen = s.createObject("Pager");
        player = &screen.addComponent<VideoPlayer>();
        pager = &screen.addComponent<VideoNextPrevious>();
        pager->videoPlayer = player;
        // Each clip is named after its index, so the test can turn the name of the clip shown back
        // into a number.
        for (int i = 0; i < c.clips; ++i)
            pager->scrollElement.push_back(video(std::to_string(i), 4));
        pager->next = s.createObject("Next").addComponent<Button>();
        pager->previous = s.createObject("Previous").addComponent<Button>();
        // The first clip has nothing before it, so the scene starts with this button off, as the
        // table assumes.
        pager->previous->setInteractable(false);
    });
    frames(1);
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
        if (c.presses[i] == 'N')
            pager->Next();
        else
            pager->Previous();
        // The player gets no clip of its own here; until a press gives it one, it counts as
        // standing at clip 0.
        const int shown = player->clip ? std::stoi(player->clip->name) : 0;
        const Pager now{shown, pager->next->interactable(), pager->previous->interactable()};
        EXPECT_EQ(now, c.after[i]) << "after press " << i + 1;
        if (player->clip) {
            EXPECT_TRUE(player->isPlaying());
        }
    }
}

// In the four-clip row the third N reaches clip 3 and turns next off, and the fourth changes
// nothing. The first P goes to clip 2 and turns next on again; reaching clip 0 turns previous off,
// and a further P stays there.
INSTANTIATE_TEST_SUITE_P(
    VideoNextPrevious, PagerTable,
    ::testing::Values(PagerCase{"FourClips",
                                4,
                                "NNNNPPPP",
                                {{1, true, true},
                                 {2, true, true},
                                 {3, false, true},
                                 {3, false, true},
                                 {2, true, true},
                                 {1, true, true},
                                 {0, true, false},
                                 {0, true, false}}},
                      PagerCase{
                          "ThreeClips",
                          3,
                          "NNPP",
                          {{1, true, true}, {2, false, true}, {1, true, true}, {0, true, false}}},
                      // The end test wins over the start test: previous is never touched.
                      PagerCase{"TwoClips", 2, "NP", {{1, false, false}, {0, true, false}}},
                      PagerCase{"OneClip", 1, "NP", {{0, true, false}, {0, true, false}}},
                      PagerCase{"NoClips", 0, "NP", {{0, true, false}, {0, true, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kr::test
