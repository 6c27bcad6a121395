#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/GameEngine.h"
#include "content/Sounds.h"
#include "match/GameManager.h"
#include "match/Timer.h"
#include "platform/ScriptedInput.h"
#include "platform/core/Device.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "presentation/Sound.h"
#include "raid/Identy.h"
#include "raid/PlayerController.h"
#include "raid/RaidSelectionPlayer.h"
#include "scenes/DeviceSettings.h"
#include "scenes/match/MatchScene.h"
#include "scenes/match/behaviours/CrowdBed.h"
#include "scenes/match/behaviours/RaidCloser.h"
#include "tests/match/MatchFixture.h"
#include "tests/platform/media/Listening.h"
#include "tests/scenes/match/RaiderSteeringFixture.h"

namespace kr::test {
namespace {

// What a match sounds like, heard through the engine's mixer as the
// speakers and a recording hear it: each sound found where it should start.
class MatchSoundTest : public RaiderSteeringFixture {
protected:
    ScriptedInput pointer{engine};
    Listening ears{engine.audio()};

    // A sound that should have started at a sample, and what started it.
    struct Cue {
        std::string what;
        AudioClipRef (*sound)();
        std::size_t at;
    };
    std::vector<Cue> cues;

    void start(int toss, float halfLength = 300) { startFreshMatch(toss, halfLength); }
    // Notes, each time `hook` is raised, that `sound` should start there.
    void expect(Hook<>& hook, const std::string& what, AudioClipRef (*sound)()) {
        hook.add([this, what, sound] { cues.push_back({what, sound, ears.now()}); });
    }
    // The volume the match plays its effects at.
    float effects() { return object("Match Sound").getComponent<AudioSource>()->volume(); }
    // Every cue noted is heard at the effects' volume where it was raised,
    // and not a frame's sound earlier.
    void checkCues(std::size_t expected) {
        ASSERT_EQ(cues.size(), expected);
        constexpr std::size_t frame = AudioMixer::kSampleRate / 60;
        const float volume = effects();
        ASSERT_GT(volume, 0.5f) << "heard well over the crowd";
        for (const Cue& cue : cues) {
            const AudioClip& clip = *sounds::kept(cue.sound);
            EXPECT_NEAR(levelAt(ears.heard, clip, cue.at), volume, 0.2f) << cue.what;
            EXPECT_LT(levelAt(ears.heard, clip, cue.at - frame), 0.2f) << cue.what;
        }
    }
    Vector2 centreOf(const char* name) {
        return object(name)
            .getComponent<UiRect>()
            ->rectIn(CanvasSpace::forScreen(engine.screen()))
            .center();
    }
    void tap(const char* name) { pointer.tap(centreOf(name)).idle().runAll(); }
    std::string caption(const char* name) { return object(name).getComponent<Text>()->text(); }
};

TEST_F(MatchSoundTest, ARaidWhistlesAtTheLineSlapsOnATouchAndThudsAsTheHoldLands) {
    start(0);
    object("Line-up A 3").getComponent<RaidSelectionPlayer>()->onTapped();
    expect(object("Go Raid").getComponent<Button>()->onClick, "Raid! pressed", sounds::buttonClick);
    tap("Go Raid");
    auto& raider = component<PlayerController>();
    expect(raider.raidStart, "over the centre line", sounds::whistle);
    expect(raider.playerToched, "a defender touched", sounds::touch);
    expect(object("Raider").getComponent<RaidCloser>()->caught, "held", sounds::hold);
    // The raid's draws: the fall clip at the start, then no hold on the touch.
    engine.random().queueInt(0);
    engine.random().queueInt(30);
    GameObject& defender = object("Enemy 7");
    ASSERT_TRUE(steer([&] { return defender.transform().position(); },
                      [&] { return defender.getComponent<Identy>()->isTouched; }, 12));
    seconds(0.5);
    raider.Catched();  // as a defender's hold lands
    seconds(1.0);
    checkCues(4);
}

// As a raid's card shows, the crowd roars for the points it made and
// groans when nobody scored.
TEST_F(MatchSoundTest, TheCrowdRoarsAtARaidsPointsAndGroansAtNone) {
    struct Case {
        const char* what;
        bool held;  // after crossing and touching the point line
        AudioClipRef (*heard)();
        AudioClipRef (*notHeard)();
    };
    for (const Case& c : {Case{"an empty raid", false, sounds::crowdGroan, sounds::crowdCheer},
                          Case{"a tackle", true, sounds::crowdCheer, sounds::crowdGroan}}) {
        start(0);
        object("Line-up A 4").getComponent<RaidSelectionPlayer>()->onTapped();
        tap("Go Raid");
        auto& raider = component<PlayerController>();
        ASSERT_TRUE(steer(
            [] {
                return Vector3{0, 0, 2};
            },
            [&] { return raider.isBackOnCenter; }, 5));
        GameObject& figure = object("Raider");
        figure.transform().setPosition({-0.7f, 0, 3.5f});  // on the point line, then off it
        frames(2);
        figure.transform().setPosition({-0.7f, 0, 1.5f});
        frames(1);
        if (c.held) raider.Catched();
        GameObject& card = object("Raid Outcome");
        std::size_t shownAt = 0;
        for (int i = 0; i < 600 && !card.activeSelf(); ++i) {
            shownAt = ears.now();
            if (c.held)
                frames(1);
            else
                steer([] { return Vector3{0, 0, -2}; }, [] { return false; }, kFrame);
        }
        ASSERT_TRUE(card.activeSelf()) << c.what;
        seconds(0.2);
        EXPECT_NEAR(levelAt(ears.heard, *sounds::kept(c.heard), shownAt), effects(), 0.2f)
            << c.what;
        // The crowd's two sounds share their hubbub, a little.
        EXPECT_LT(
            loudestBetween(ears.heard, *sounds::kept(c.notHeard), shownAt - 400, shownAt + 400),
            effects() / 2)
            << c.what;
    }
}

// Whatever plays a sound through the game's registered Sound (the menu's
// buttons, say) is heard through the match's, once the match has begun.
TEST_F(MatchSoundTest, TheMatchsSoundIsTheOneRegistered) {
    start(0);
    ASSERT_EQ(Sound::sound, object("Match Sound").getComponent<Sound>());
    const std::size_t at = ears.now();
    Sound::PLAYSOUND(sounds::kept(sounds::buttonClick));
    frames(2);
    EXPECT_NEAR(levelAt(ears.heard, *sounds::kept(sounds::buttonClick), at), effects(), 0.2f);
}

// The clock running out ends the half at once: the buzzer, then the
// umpire's whistle as the buzzer ends, so that both are heard.
TEST_F(MatchSoundTest, TheClockRunningOutBuzzesAndTheHalfEndsOnTheWhistleJustAfter) {
    start(0, 10);
    expect(component<Timer>().timeOver, "time over", sounds::buzzer);
    std::size_t ended = 0;
    component<GameManager>().firstHalf.add([&] { ended = ears.now(); });
    seconds(11);
    checkCues(1);
    ASSERT_GT(ended, 0u);
    const AudioClip& whistle = *sounds::kept(sounds::whistle);
    const std::size_t buzz = sounds::kept(sounds::buzzer)->samples.size();
    EXPECT_LT(levelAt(ears.heard, whistle, ended), 0.2f) << "not over the buzzer";
    EXPECT_NEAR(loudestBetween(ears.heard, whistle, ended + buzz - 400, ended + buzz + 400),
                effects(), 0.2f);
}

// Under the match the crowd murmurs, louder from a raid's whistle to its
// end, and back down between raids.
TEST_F(MatchSoundTest, TheCrowdMurmursUnderTheMatchAndSwellsWhileARaidGoesOn) {
    start(0);
    auto& bed = component<CrowdBed>();
    ASSERT_TRUE(object("Crowd Bed").getComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(bed.level(), bed.between);
    const std::size_t before = ears.now();
    seconds(1);
    double energy = 0;
    for (std::size_t i = before; i < ears.now(); ++i) energy += ears.heard[i] * ears.heard[i];
    EXPECT_GT(std::sqrt(energy / static_cast<double>(ears.now() - before)), 0.005)
        << "heard while the player picks";

    object("Line-up A 4").getComponent<RaidSelectionPlayer>()->onTapped();
    tap("Go Raid");
    auto& raider = component<PlayerController>();
    ASSERT_TRUE(steer([] { return Vector3{0, 0, 2}; }, [&] { return raider.isBackOnCenter; }, 5));
    seconds(2);
    EXPECT_NEAR(bed.level(), bed.raiding, 0.03f) << "the raid on";
    ASSERT_TRUE(steer([] { return Vector3{0, 0, -2}; }, [&] { return !raider.isBackOnCenter; }, 8));
    seconds(2);
    EXPECT_NEAR(bed.level(), bed.between, 0.03f) << "home again";
}

TEST_F(MatchSoundTest, TheSoundSwitchOnThePausePanelSilencesTheGameAndBringsItBack) {
    start(0);
    tap(kPauseButton);
    ASSERT_TRUE(object(kPausePanel).activeInHierarchy());
    EXPECT_EQ(caption(kSoundSwitch), "Sound: on");
    tap(kSoundSwitch);
    EXPECT_EQ(engine.audio().listenerVolume(), 0);
    EXPECT_EQ(caption(kSoundSwitch), "Sound: off");
    EXPECT_EQ(engine.settings().getInt(kSoundOffKey), 1) << "kept for the next time";
    const std::size_t muted = ears.now();
    tap(kResumeButton);
    frames(10);
    for (std::size_t i = muted; i < ears.now(); ++i)
        ASSERT_EQ(ears.heard[i], 0) << "the resume's click is not heard";

    // Off stays off into the next half's scene, and says so there.
    engine.scenes().loadNow(kMatchScene);
    frames(2);
    EXPECT_EQ(caption(kSoundSwitch), "Sound: off");
    tap(kPauseButton);
    tap(kSoundSwitch);
    EXPECT_EQ(engine.audio().listenerVolume(), 1);
    EXPECT_EQ(caption(kSoundSwitch), "Sound: on");
    EXPECT_EQ(engine.settings().getInt(kSoundOffKey), 0);
    const std::size_t on = ears.now();
    tap(kResumeButton);
    EXPECT_NEAR(loudestBetween(ears.heard, *sounds::kept(sounds::buttonClick), on, on + 1000),
                effects(), 0.2f)
        << "the resume clicks again";
}

// Its neighbour stops the phone's buzz, and it stays stopped, in this
// half's scene, the next and the next time the game opens.
TEST_F(MatchSoundTest, TheVibrationSwitchStopsTheBuzzAndKeepsItStopped) {
    engine.device().setHasMotor(true);
    start(0);
    tap(kPauseButton);
    EXPECT_EQ(caption(kVibrationSwitch), "Vibration: on");
    tap(kVibrationSwitch);
    EXPECT_EQ(caption(kVibrationSwitch), "Vibration: off");
    EXPECT_FALSE(engine.device().vibrationOn());
    EXPECT_EQ(engine.settings().getInt(kVibrationOffKey), 1);
    EXPECT_EQ(engine.audio().listenerVolume(), 1) << "the sound is the other switch's";
    tap(kResumeButton);

    engine.scenes().loadNow(kMatchScene);
    frames(2);
    tap(kPauseButton);
    EXPECT_EQ(caption(kVibrationSwitch), "Vibration: off");
    tap(kVibrationSwitch);
    EXPECT_TRUE(engine.device().vibrationOn());
    EXPECT_EQ(caption(kVibrationSwitch), "Vibration: on");
    EXPECT_EQ(engine.settings().getInt(kVibrationOffKey), 0);
}

// A desktop window has no motor: the pause panel offers no vibration
// switch, and Quit to menu stands in the row under Resume.
TEST_F(MatchSoundTest, WithoutAMotorThereIsNoVibrationSwitchAndThePanelClosesUp) {
    start(0);
    tap(kPauseButton);
    EXPECT_EQ(engine.scene()->find(kVibrationSwitch), nullptr);
    const CanvasSpace canvas = CanvasSpace::forScreen(engine.screen(), engine.scene()->layoutWidth);
    auto rectOf = [&](const char* name) {
        return engine.scene()->find(name)->getComponent<UiRect>()->rectIn(canvas);
    };
    const Rect resume = rectOf(kResumeButton), quit = rectOf(kQuitToMenuButton);
    const Rect card = rectOf("Pause Panel Card");
    EXPECT_LT(quit.y - (resume.y + resume.height), resume.height / 2) << "no empty row between";
    EXPECT_LT(card.y + card.height - (quit.y + quit.height), quit.height) << "nor under Quit";
}

}  // namespace
}  // namespace kr::test
