// The screens' flow: a delayed swap of objects, scene changes by time and by
// control, pop-ups that turn themselves off, taps, quitting, and sounds.

#include <gtest/gtest.h>

#include <memory>

#include "platform/ScriptedInput.h"
#include "platform/input/TapBounds.h"
#include "platform/media/AudioSource.h"
#include "platform/render/Camera.h"
#include "presentation/ObjectChanger.h"
#include "presentation/PopUpOff.h"
#include "presentation/PresentationFixture.h"
#include "presentation/SceneChange.h"
#include "presentation/Setting.h"
#include "presentation/Sound.h"
#include "presentation/Tap.h"

namespace kr::test {
namespace {

AudioClipRef whistle() {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "Whistle";
    // The clip needs samples and a constant level only so that playing it opens a voice to count.
    clip->samples.assign(11025, 0.5f);
    return clip;
}

class SceneFlowTest : public EngineTest {
protected:
    // Registered in the constructor, before any test loads its own scene, so that the scene
    // changes here and in SoundTest have scene 2 to go to.
    SceneFlowTest() {
        engine_.scenes().registerScene(2, "Match", [](Scene& s) { s.createObject("Court"); });
    }
    bool inMatch() { return scene().index() == 2; }
};

// "Banner" swaps "Old" for "New" after a second and then hides itself.
TEST_F(SceneFlowTest, ObjectChangerSwapsTogetherOnTheFrameAfterItsDelay) {
    load([](Scene& s) {
        auto& changer = s.createObject("Banner").addComponent<ObjectChanger>();
        changer.delayTime = 1;
        changer.objectToHide = {s.createObject("Old")};
        GameObject& fresh = s.createObject("New");
        // Starts hidden, so that becoming active is the change the test looks for.
        fresh.setActive(false);
        changer.objectToShow = {fresh};
    });
    // True when the object is in its state after the swap: "New", by its first letter, has to be
    // active, "Old" and "Banner" inactive.
    auto swapped = [&](const char* name) {
        return scene().find(name)->activeSelf() == (name[0] == 'N');
    };
    // These 60 frames add up to the one-second delay, yet nothing has changed. Frame 61 sees the
    // delay end and starts the switches, and frame 62 shows all three results together.
    frames(60);
    EXPECT_FALSE(swapped("Old") || swapped("New") || swapped("Banner"));
    frames(1);  // the delay ends: the switches are started
    EXPECT_FALSE(swapped("Old") || swapped("New") || swapped("Banner"));
    frames(1);
    EXPECT_TRUE(swapped("Old"));
    EXPECT_TRUE(swapped("New"));
    EXPECT_FALSE(scene().find("Banner")->activeSelf());
    EXPECT_EQ(engine_.log().errorCount(), 0);
}

TEST_F(SceneFlowTest, ObjectChangerWithEmptyListsOnlyHidesItself) {
    load([](Scene& s) { s.createObject("Banner").addComponent<ObjectChanger>(); });
    // The delay is left at its default here, and three frames are enough for the banner to go.
    frames(3);
    EXPECT_FALSE(scene().find("Banner")->activeSelf());
    EXPECT_EQ(engine_.log().errorCount(), 0);
}

TEST_F(SceneFlowTest, AutoSceneChangeLoadsAfterItsDelay) {
    load([](Scene& s) {
        auto& change = s.createObject("Splash").addComponent<SceneChange>();
        change.AutoSceneIndex = 2;
        change.changeDelayTime = 0.5f;
    });
    // Half a second is 30 frames, after which the old scene must still be there; two more cover
    // the end of the delay and the load.
    frames(30);
    EXPECT_FALSE(inMatch());
    frames(2);
    EXPECT_TRUE(inMatch());
}

TEST_F(SceneFlowTest, TriggerSceneChangeWaitsForItsControl) {
    SceneChange* change = nullptr;
    load([&](Scene& s) {
        change = &s.createObject("Play").addComponent<SceneChange>();
        change->changeType = SceneChange::ChangeType::Trigger;
        // The index is set although the type is Trigger, so staying put for two seconds shows that
        // it is not used by itself.
        change->AutoSceneIndex = 2;
    });
    frames(120);
    EXPECT_FALSE(inMatch());
    // An unknown index leaves the current scene running and only writes to the log, so the same
    // control still works afterwards.
    change->Change(5);  // a scene the build does not hold
    frames(1);
    EXPECT_FALSE(inMatch());
    EXPECT_TRUE(engine_.log().contains("no scene with index 5"));
    change->Change(2);
    frames(1);
    EXPECT_TRUE(inMatch());
}

TEST_F(SceneFlowTest, PopUpHidesItselfEachTimeItHasBeenShownForItsTime) {
    load([](Scene& s) { s.createObject("Pop-up").addComponent<PopUpOff>().offTime = 0.5f; });
    GameObject& popUp = *scene().find("Pop-up");
    for (int shown = 0; shown < 2; ++shown) {
        // In the first round the pop-up is already active. In the second this call shows it again,
        // and the half second has to count from the start.
        popUp.setActive(true);
        frames(29);
        EXPECT_TRUE(popUp.activeSelf());
        // Frame 30 is left unchecked: the pop-up may go on it or on frame 31, depending on
        // rounding.
        frames(2);
        EXPECT_FALSE(popUp.activeSelf()) << shown;
    }
    popUp.setActive(true);
    // The time shown is game time, so a full second of frames at time scale 0 does not use up the
    // half second.
    engine_.time().setTimeScale(0);
    frames(60);
    EXPECT_TRUE(popUp.activeSelf()) << "paused";
}

// A camera at the origin looking along +z at a board 5 m away.
TEST_F(SceneFlowTest, TapOnTheObjectRaisesItsHook) {
    int taps = 0;
    load([&](Scene& s) {
        s.createObject("Camera").addComponent<Camera>();
        GameObject& board = s.createObject("Board");
        board.transform().setPosition({0, 0, 5});
        TapBounds::box(board, {0, 0, 0}, {1, 1, 0.2f});
        board.addComponent<Tap>().onTap.add([&] { ++taps; });
    });
    // Gives the components their first frame before any input arrives.
    frames(1);
    ScriptedInput player(engine_);
    const CanvasSpace canvas = CanvasSpace::forScreen(engine_.screen());
    // Viewport fractions are turned into canvas coordinates for the taps. (0.5, 0.5) looks
    // straight along the camera's axis to the board; (0.9, 0.5) passes to its right.
    player.tap(canvas.fromViewport({0.5f, 0.5f})).tap(canvas.fromViewport({0.9f, 0.5f})).runAll();
    EXPECT_EQ(taps, 1) << "the second tap misses";
}

TEST_F(SceneFlowTest, QuitAppEndsTheApplicationAtTheFramesEnd) {
    load([](Scene& s) { s.createObject("Settings").addComponent<Setting>(); });
    // Quitting is only requested here; the flag changes when the frame completes, so code later in
    // the same frame still runs.
    scene().find("Settings")->getComponent<Setting>()->QuitApp();
    EXPECT_FALSE(engine_.hasQuit());
    frames(1);
    EXPECT_TRUE(engine_.hasQuit());
}

class SoundTest : public SceneFlowTest {
protected:
    // Puts the source on the same object as the Sound, which is what lets sourceOf() find it by
    // the object's name.
    Sound& soundOn(Scene& s, const char* name) {
        GameObject& o = s.createObject(name);
        auto& sound = o.addComponent<Sound>();
        sound.audioSource = o.addComponent<AudioSource>();
        return sound;
    }
    AudioSource& sourceOf(const char* name) {
        return *scene().find(name)->getComponent<AudioSource>();
    }
};

TEST_F(SoundTest, PlaySoundWithoutARegisteredSoundOrAClipDoesNothing) {
    // Sound::sound is static and outlives a test, so this also relies on earlier tests having
    // cleared it along with their scenes.
    Sound::PLAYSOUND(whistle());  // no Sound anywhere
    load([this](Scene& s) { soundOn(s, "Speaker"); });
    // A Sound registers when it starts, in its first frame. Until then the scene has one, but the
    // static call has nowhere to send the clip.
    Sound::PLAYSOUND(whistle());  // not started yet
    EXPECT_EQ(engine_.audio().voiceCount(), 0u);
    frames(1);
    Sound::PLAYSOUND(nullptr);
    scene().find("Speaker")->getComponent<Sound>()->PlaySound(nullptr);
    EXPECT_EQ(engine_.audio().voiceCount(), 0u);
    // A null clip or an unregistered Sound is passed over silently, without even a warning in the
    // log.
    EXPECT_TRUE(engine_.log().lines().empty());
}

TEST_F(SoundTest, PlaySoundGoesToTheLastSoundStartedOverWhatItPlays) {
    load([this](Scene& s) { soundOn(s, "First"); });
    frames(1);
    // Added once "First" is running, so it starts later and takes over the static registration.
    soundOn(scene(), "Second");
    frames(1);
    EXPECT_EQ(Sound::sound, scene().find("Second")->getComponent<Sound>());
    Sound::PLAYSOUND(whistle());
    Sound::PLAYSOUND(whistle());
    EXPECT_FALSE(sourceOf("First").isPlaying());
    EXPECT_TRUE(sourceOf("Second").isPlaying());
    // The second call does not cut off the first: both voices belong to "Second" and sound
    // together.
    EXPECT_EQ(engine_.audio().voiceCount(), 2u);
}

TEST_F(SoundTest, RegisteredSoundGoesWithItsScene) {
    load([this](Scene& s) { soundOn(s, "Speaker"); });
    frames(1);
    // The old scene takes its Sound with it, so the static pointer must be null by now or the next
    // call would use a destroyed object.
    engine_.scenes().loadNow(2);
    EXPECT_EQ(Sound::sound, nullptr);
    Sound::PLAYSOUND(whistle());
    EXPECT_EQ(engine_.audio().voiceCount(), 0u);
}

TEST_F(SoundTest, MuteSilencesEverythingAndUnMuteBringsItBack) {
    load([this](Scene& s) { soundOn(s, "Speaker"); });
    frames(1);
    Sound& sound = *scene().find("Speaker")->getComponent<Sound>();
    sound.Mute();
    EXPECT_EQ(engine_.audio().listenerVolume(), 0);
    EXPECT_EQ(sourceOf("Speaker").volume(), 1) << "the listener's, not the source's";
    sound.UnMute();
    EXPECT_EQ(engine_.audio().listenerVolume(), 1);
}

}  // namespace
}  // namespace kr::test
