// A scene recorded from its start plays again the same on another engine,
// handed the recorded input step by step: the same pointer events reach it
// on the same steps, and it draws the same chances.

#include "platform/ReplayRecorder.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/ScriptedInput.h"
#include "platform/core/Random.h"
#include "tests/platform/EngineFixture.h"

namespace kr::test {
namespace {

// Writes down, each frame, the frame, a draw of chance and every pointer
// event and key the frame saw.
class Witness : public Behaviour {
public:
    Witness(GameObject& owner, Journal& journal) : Behaviour(owner), journal_(journal) {}
    void onUpdate() override {
        std::string line =
            std::to_string(time().frameCount()) + " " + std::to_string(random().range(0, 1000));
        for (const PointerEvent& e : input().pointerEvents())
            line += " p" + std::to_string(e.pointer) + "@" + std::to_string(e.position.x);
        if (input().key(Key::Space)) line += " space";
        if (input().wentToBackground()) line += " away";
        journal_.push_back(line);
    }

private:
    Journal& journal_;
};

void registerWitnessed(Engine& engine, Journal& journal) {
    engine.scenes().registerScene(0, "Before", [](Scene&) {});
    engine.scenes().registerScene(1, "Witnessed", [&](Scene& s) {
        s.createObject("Witness").addComponent<Witness>(journal);
    });
}

TEST(ReplayRecorder, AnotherEngineHandedTheRecordingPlaysTheSceneTheSame) {
    Journal live;
    Engine engine(quietOptions(5));
    registerWitnessed(engine, live);
    ReplayRecorder recorder(engine);
    engine.scenes().sceneBuilding.add([&](int index) {
        if (index == 1) recorder.start(1);
    });
    engine.scenes().loadNow(0);
    ScriptedInput player(engine);
    player.idle(7).runAll();  // the scene before: chance drawn, time gone by
    engine.random().range(0, 10);
    engine.input().pressKey(Key::Space);  // held into the next scene
    engine.scenes().load(1);
    player.idle(1).runAll();
    ASSERT_TRUE(recorder.recording());
    player.drag({100, 600}, {140, 560}, 4).idle(3).key(Key::H).runAll();
    engine.input().releaseKey(Key::Space);
    engine.input().goToBackground();
    player.tap({640, 360}).idle(2).runAll();
    recorder.stop();
    player.idle(5).runAll();  // not recorded

    const Replay replay = recorder.replay();
    EXPECT_EQ(replay.steps, 13u);
    Journal replayed;
    Engine other(quietOptions(99));
    registerWitnessed(other, replayed);
    ReplayPlayback playback(replay);
    playback.begin(other);
    while (playback.handInNext(other)) other.frame(kStep);
    live.resize(replayed.size());
    EXPECT_EQ(replayed, live);
    EXPECT_TRUE(playback.done());
}

// A recording kept up to a step leaves out what came after it (the press
// that asked for it to be kept).
TEST(ReplayRecorder, AReplayUpToAStepEndsThere) {
    Engine engine(quietOptions());
    Journal journal;
    registerWitnessed(engine, journal);
    ReplayRecorder recorder(engine);
    recorder.start(1);
    engine.scenes().loadNow(1);
    ScriptedInput player(engine);
    player.idle(3).tap({10, 10}).idle(2).runAll();
    const Replay cut = recorder.replayUpTo(3);
    EXPECT_EQ(cut.steps, 3u);
    EXPECT_TRUE(cut.input.empty());
    EXPECT_EQ(recorder.replay().input.size(), 2u) << "the tap, a press and a release";
}

}  // namespace
}  // namespace kr::test
