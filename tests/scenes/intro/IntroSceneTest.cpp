// The intro as the game opens it: the logo runs its whole seconds and
// hands over to the menu; a tap, Space or Enter goes there at once.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/ScriptedInput.h"
#include "platform/media/VideoPlayer.h"
#include "scenes/intro/IntroScene.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

// Loads the intro by itself and watches the scene index to see when the menu has taken over.
class IntroSceneTest : public MatchFixture {
protected:
    ScriptedInput player{engine};

    void loadIntro() {
        // Scenes must be registered before one can be loaded by its index; the one frame after
        // that gets the intro running.
        registerScenes();
        engine.scenes().loadNow(kIntroScene);
        frames(1);
    }
    VideoPlayer& logo() { return *object(intro::kLogo).getComponent<VideoPlayer>(); }
};

TEST_F(IntroSceneTest, TheLogoHandsOverToTheMenuAfterItsWholeSeconds) {
    loadIntro();
    // Asserted, not just expected, because the clip is read on the next line.
    ASSERT_TRUE(logo().clip);
    const double length = logo().clip->length;
    const double whole = std::trunc(length);
    EXPECT_GE(whole, 3) << "a few seconds of logo";
    // Without a fraction, the whole seconds and the full length would be the same moment and the
    // test could not tell them apart.
    EXPECT_GT(length, whole) << "a tail the hand-over leaves unseen";
    // For a clip of 3.4 s, whole is 3: the first check comes about 2.9 s in, still on the intro,
    // and the second at about 3.05 s, on the menu and well before the clip's own end.
    seconds(whole - 0.1);
    EXPECT_EQ(scene().index(), kIntroScene);
    EXPECT_TRUE(logo().isPlaying()) << "the logo plays by itself";
    seconds(0.15);
    EXPECT_EQ(scene().index(), kMenuScene) << "after " << whole << " s, not " << length << " s";
}

TEST_F(IntroSceneTest, ATapAnywhereSpaceOrEnterSkipsToTheMenuAtOnce) {
    struct Case {
        const char* what;
        std::function<void(ScriptedInput&)> skip;
    };
    const Case cases[] = {
        {"a tap in the middle",
         [](ScriptedInput& p) {
             p.tap({640, 360});
         }},
        {"a tap in a corner",
         [](ScriptedInput& p) {
             p.tap({20, 700});
         }},
        {"space", [](ScriptedInput& p) { p.key(Key::Space); }},
        {"enter", [](ScriptedInput& p) { p.key(Key::Enter); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loaded afresh for each row, since the row before ended on the menu.
        loadIntro();
        c.skip(player);
        player.idle(1).runAll();
        EXPECT_EQ(scene().index(), kMenuScene);
        // Tells a skip from the back key, which leaves the game instead.
        EXPECT_FALSE(engine.hasQuit());
    }
}

TEST_F(IntroSceneTest, TheBackKeyQuitsTheGameAsItDoesFromTheMenu) {
    loadIntro();
    player.key(Key::Escape).idle(1).runAll();
    EXPECT_TRUE(engine.hasQuit());
}

}  // namespace
}  // namespace kr::test
