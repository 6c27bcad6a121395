#include "app/GameEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/core/Device.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/MeshFilter.h"
#include "platform/store/MemorySettingsBackend.h"
#include "platform/ui/Text.h"
#include "presentation/CommonActions.h"
#include "scenes/SaveNotice.h"
#include "scenes/intro/IntroScene.h"
#include "scenes/match/MatchScene.h"
#include "scenes/menu/MenuScene.h"

namespace kr::test {
namespace {

// What a self-played game went through, from where the program opens it.
struct SelfPlayed {
    std::vector<int> scenes;      // in the order they loaded
    double menuAt = -1;           // game time the menu loaded
    double teamsAt = -1;          // and its teams page first showed
    double introLength = 0;       // the logo clip's
    double startVideoLength = 0;  // the menu's start video
    std::string endA, endB;       // the end screen's totals
};

bool shows(Engine& engine, const char* name) {
    const GameObject* o = engine.scene()->find(name);
    return o && o->activeInHierarchy();
}

std::string text(Engine& engine, const char* name) {
    return engine.scene()->find(name)->getComponent<Text>()->text();
}

SelfPlayed selfPlay(std::uint64_t seed) {
    Options options;
    options.autoplay = true;
    options.seed = seed;
    options.halfLength = 20;
    auto engine = makeGameEngine(options, std::make_unique<MemorySettingsBackend>());
    addAutoplay(*engine, options);
    SelfPlayed run;
    engine->scenes().sceneLoaded.add([&](Scene& scene) {
        run.scenes.push_back(scene.index());
        if (scene.index() == kMenuScene) run.menuAt = engine->time().gameTime();
    });
    openGame(*engine);
    run.introLength =
        engine->scene()->find(intro::kLogo)->getComponent<VideoPlayer>()->clip->length;
    for (int frame = 0; frame < 60 * 300 && !shows(*engine, kEndScreen); ++frame) {
        engine->frame(1.0f / 60.0f);
        if (engine->scene()->index() != kMenuScene) continue;
        if (run.startVideoLength == 0)
            run.startVideoLength =
                engine->scene()->find(menu::kStartVideo)->getComponent<VideoPlayer>()->clip->length;
        if (run.teamsAt < 0 && shows(*engine, menu::kTeamsPage))
            run.teamsAt = engine->time().gameTime();
    }
    if (!shows(*engine, kEndScreen)) return run;
    engine->frame(1.0f / 60.0f);  // its first frame fills it in
    run.endA = text(*engine, "End A Total");
    run.endB = text(*engine, "End B Total");
    return run;
}

// The game opens on the intro, which runs its whole seconds; the menu's
// scripted player skips the start video as a player would, plays the
// menu, and both halves play to the end screen, the same for a seed.
TEST(GameEngine, ASeededSelfPlayedGameGoesFromTheIntroThroughTheMenuToTheEndScreen) {
    const SelfPlayed run = selfPlay(4);
    EXPECT_EQ(run.scenes, (std::vector<int>{kIntroScene, kMenuScene, kMatchScene, kMatchScene}));
    EXPECT_NEAR(run.menuAt, std::trunc(run.introLength), 0.05);
    ASSERT_GE(run.teamsAt, 0);
    EXPECT_LT(run.teamsAt - run.menuAt, 1.0)
        << "skipped, not watched for " << run.startVideoLength << " s";
    ASSERT_FALSE(run.endA.empty()) << "the end screen showed";
    const SelfPlayed again = selfPlay(4);
    EXPECT_EQ(again.endA, run.endA);
    EXPECT_EQ(again.endB, run.endB);
}

}  // namespace
}  // namespace kr::test

namespace kr::test {
namespace {

// The game's engine carries the application's resources: the "Highlight"
// shell the presentation steps wrap an object in.
TEST(GameEngine, TheApplicationsResourcesHoldTheHighlightShell) {
    Options options;
    auto engine = makeGameEngine(options, std::make_unique<MemorySettingsBackend>());
    engine->scenes().registerScene(9, "Stage", [](Scene& s) {
        GameObject& box = s.createObject("Box");
        box.addComponent<MeshFilter>("Box");
    });
    engine->scenes().loadNow(9);
    GameObject& box = *engine->scene()->find("Box");
    const std::vector<Ref<GameObject>> boxes = {box};
    GameObject& shell = CommonActions(*engine).Highlight(boxes);
    EXPECT_EQ(shell.transform().parent(), &box.transform());
    EXPECT_EQ(engine->log().errorCount(), 0);
}

}  // namespace
}  // namespace kr::test

namespace kr::test {
namespace {

std::unique_ptr<Engine> openedOn(std::unique_ptr<MemorySettingsBackend> settings) {
    Options options;
    auto engine = makeGameEngine(options, std::move(settings));
    engine->log().setEcho(false);
    openGame(*engine);
    return engine;
}

// The pause panel's switches as the player last left them, from the
// stored text, before the intro makes its first sound.
TEST(GameEngine, OpensWithTheSoundAndTheVibrationAsThePlayerLeftThem) {
    struct Case {
        const char* stored;
        float volume;
        bool vibration;
    };
    const Case cases[] = {
        {"", 1, true},
        {"SoundOff=1\n", 0, true},
        {"VibrationOff=1\n", 1, false},
        {"SoundOff=1\nVibrationOff=1\n", 0, false},
        {"SoundOff=0\nVibrationOff=0\n", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        auto settings = std::make_unique<MemorySettingsBackend>();
        settings->text = std::string("kabaddi-raid settings 1\n") + c.stored;
        auto engine = openedOn(std::move(settings));
        EXPECT_EQ(engine->audio().listenerVolume(), c.volume);
        EXPECT_EQ(engine->device().vibrationOn(), c.vibration);
    }
}

// Saves that fail are told on the screen once, from the menu on (the
// first start's save fails in the intro), however often they fail after.
TEST(GameEngine, APlayerWhoseProgressCannotBeSavedIsToldOnceInTheMenu) {
    auto settings = std::make_unique<MemorySettingsBackend>();
    settings->failWrites = true;
    auto engine = openedOn(std::move(settings));
    int framesShown = 0;
    std::string said;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        engine->frame(1.0f / 60.0f);
        // Each frame's save done before the next, as a real frame's time
        // leaves the writer; the store hears how it went at that frame.
        engine->settings().waitForSaves();
        if (frame % 60 == 0) engine->settings().setInt("Tries", frame);  // a save a second
        if (engine->scene()->index() == kIntroScene) {
            EXPECT_EQ(engine->scene()->find(kSaveNoticeLine), nullptr);
            continue;
        }
        if (!shows(*engine, kSaveNoticeLine)) continue;
        ++framesShown;
        said = text(*engine, kSaveNoticeLine);
    }
    EXPECT_EQ(said, "Progress cannot be saved on this computer");
    EXPECT_NEAR(framesShown, 6 * 60, 2) << "shown for six seconds, once";
    EXPECT_EQ(engine->log().errorCount(), 1) << "and said once in the log";
}

}  // namespace
}  // namespace kr::test
