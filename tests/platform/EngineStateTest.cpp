// What a scene starts from can be taken from one engine and put on
// another, which then plays that scene the same way; and each frame's
// input is handed out for a recording as it was handed in.

#include <gtest/gtest.h>

#include <vector>

#include "platform/Engine.h"
#include "tests/platform/EngineFixture.h"

namespace kr::test {
namespace {

using Kind = InputEvent::Kind;

TEST(EngineState, AnotherEngineRestoredFromItDrawsAndCountsTheSame) {
    Engine first(quietOptions(7));
    first.random().range(0, 100);
    first.runFixed(kStep, 1.0);
    first.settings().setInt("TeamA", 3);
    first.screen() = Screen{2340, 1080, 3};
    first.input().pressKey(Key::Right);
    first.frame(kStep);
    const EngineState state = first.state();

    Engine second(quietOptions(99));
    second.restore(state);
    EXPECT_EQ(second.state(), state);
    EXPECT_EQ(second.time().gameTime(), first.time().gameTime());
    EXPECT_EQ(second.time().frameCount(), first.time().frameCount());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(second.random().nextBits(), first.random().nextBits());
    EXPECT_EQ(second.settings().getInt("TeamA"), 3);
    second.frame(kStep);
    EXPECT_TRUE(second.input().key(Key::Right)) << "still held";
    EXPECT_FALSE(second.input().keyDown(Key::Right));
}

// The state is taken as the next scene is about to be built: what the last
// scene did as it went is in it, nothing of the new one's building yet.
TEST(EngineState, ASceneAboutToBeBuiltFollowsTheOneBeforeItGoing) {
    Journal journal;
    Engine engine(quietOptions());
    engine.scenes().registerScene(0, "Before", [&](Scene& scene) {
        scene.createObject("Leaver").addComponent<Probe>(journal).on(
            Step::Destroyed, [&] { engine.settings().setInt("Left", 1); });
    });
    engine.scenes().registerScene(1, "Next", [&](Scene&) {
        journal.push_back("built");
        engine.settings().setInt("Built", 1);
    });
    engine.scenes().loadNow(0);
    std::vector<EngineState> taken;
    engine.scenes().sceneBuilding.add([&](int index) {
        EXPECT_EQ(index, 1);
        journal.push_back("building");
        taken.push_back(engine.state());
    });
    engine.scenes().loadNow(1);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].settings.count("Left"), 1u);
    EXPECT_EQ(taken[0].settings.count("Built"), 0u);
    EXPECT_LT(indexOf(journal, "Leaver destroyed"), indexOf(journal, "building"));
    EXPECT_LT(indexOf(journal, "building"), indexOf(journal, "built"));
}

// Each frame hands out what was handed in for it, a new screen size first;
// handed to another engine, the same events give it the same screen.
TEST(EngineState, EachFrameHandsOutItsInputANewScreenFirst) {
    Engine engine(quietOptions());
    std::vector<std::vector<InputEvent>> frames;
    engine.inputTaken.add([&](const std::vector<InputEvent>& events) { frames.push_back(events); });
    engine.input().pressPointer(0, {5, 6});
    engine.screen() = Screen{800, 600, 2.5f, {30, 0, 20, 0}};
    engine.frame(kStep);
    engine.frame(kStep);
    ASSERT_EQ(frames.size(), 2u);
    const std::vector<InputEvent> first = {{Kind::Resize, 0, {800, 600}, 2.5f, {30, 0, 20, 0}},
                                           {Kind::PointerPress, 0, {5, 6}}};
    EXPECT_EQ(frames[0], first);
    EXPECT_TRUE(frames[1].empty()) << "nothing new";

    Engine other(quietOptions());
    for (const InputEvent& e : frames[0]) other.handIn(e);
    const Screen turned{800, 600, 2.5f, {30, 0, 20, 0}};
    EXPECT_EQ(other.screen(), turned) << "its points and insets too";
}

}  // namespace
}  // namespace kr::test
