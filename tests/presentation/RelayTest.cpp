/*
 * Checks components that pass moments on through hooks, whether an animation event or a direct
 * call sets them off. The parameterised test plays a short clip with one event on an object
 * holding the relay under test, and counts how often the matching hook runs. The shot tests
 * instead drive the component by hand and append each hook's word to one string, so a single
 * comparison checks both order and count. The last test covers deferred removal of an object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "presentation/PlayerSwitch.h"
#include "presentation/StadiumTourController.h"
#include "presentation/UmpireCamera.h"
#include "tests/presentation/StandsFixture.h"

namespace kr::test {
namespace {

// Which hook of which relay a moment of an animation raises.
struct RelayCase {
    // Serves as both the clip's event name and the test's name suffix, so it must be unique and
    // fit for a test name.
    const char* operation;
    // Adds the relay to the object and returns a hook inside that component, so the test body
    // needs no knowledge of its type.
    std::function<Hook<>&(GameObject&)> attach;
};

class RelayTest : public StandsTest, public ::testing::WithParamInterface<RelayCase> {};

// The moment is an event of the camera's clip, as the animation calls it.
TEST_P(RelayTest, AMomentOfTheAnimationRaisesItsHookOnce) {
    load();
    GameObject& rig = scene().createObject("Rig");
    AnimationClip move;
    move.length = 0.5f;
    move.events.push_back({0.25f, GetParam().operation});
    rig.addComponent<Animator>(AnimatorControllerBuilder().state("Move", move).build());
    int raised = 0;
    GetParam().attach(rig).add([&raised] { ++raised; });
    // Sixty frames are about a second, twice the clip's length, so an event raised again after the
    // clip's end would show in the count.
    frames(60);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(engine.log().errorCount(), 0);
}

// The lambdas spell out their reference return type, since a deduced one would yield a copy of the
// hook instead of the component's own.
INSTANTIATE_TEST_SUITE_P(
    Relays, RelayTest,
    ::testing::Values(
        RelayCase{"AtStart",
                  [](GameObject& o) -> Hook<>& { return o.addComponent<UmpireCamera>().atStart; }},
        RelayCase{"AtEnd",
                  [](GameObject& o) -> Hook<>& { return o.addComponent<UmpireCamera>().atEnd; }},
        RelayCase{"OnStart",
                  [](GameObject& o) -> Hook<>& {
                      return o.addComponent<StadiumTourController>().onStart;
                  }},
        RelayCase{"PlayerSwitch",
                  [](GameObject& o) -> Hook<>& {
                      return o.addComponent<StadiumTourController>().playerSwitch;
                  }},
        RelayCase{
            "OnEnd",
            [](GameObject& o) -> Hook<>& { return o.addComponent<StadiumTourController>().onEnd; }},
        RelayCase{
            "Switch",
            [](GameObject& o) -> Hook<>& { return o.addComponent<PlayerSwitch>().playerSwitch; }}),
    [](const auto& info) { return std::string(info.param.operation); });

// The shot the game plays itself: its end comes its seconds of game time
// after its start, a new cut starts it over, and a cut away ends it at
// once, only while it runs.
class UmpireShotTest : public StandsTest {
protected:
    void SetUp() override {
        load();
        shot = &scene().createObject("Umpire Shot").addComponent<UmpireCamera>();
        shot->seconds = 0.5f;
        shot->atStart.add([this] { said += "start "; });
        shot->atEnd.add([this] { said += "end "; });
        frames(1);
    }
    UmpireCamera* shot = nullptr;
    std::string said;
};

TEST_F(UmpireShotTest, EndsItsSecondsAfterTheLastStart) {
    cue([this] { shot->Cut(); });
    EXPECT_EQ(said, "start ");
    frames(20);
    cue([this] { shot->Cut(); });  // a third of a second in: starts over
    // About 45 frames since the first start but 25 since the second: with 30 frames to half a
    // second, only a restarted count is still running.
    frames(25);
    EXPECT_EQ(said, "start start ") << "half a second from the first start, not the second";
    frames(10);
    EXPECT_EQ(said, "start start end ");
    frames(60);
    EXPECT_EQ(said, "start start end ");
}

TEST_F(UmpireShotTest, ACutAwayEndsTheShotAtOnceAndOnlyOnce) {
    cue([this] { shot->CutAway(); });
    EXPECT_EQ(said, "") << "no shot under way";
    cue([this] { shot->Cut(); });
    cue([this] { shot->CutAway(); });
    // Runs well past the half second, so a timed end left pending by the cut away would add a
    // second "end".
    frames(60);
    EXPECT_EQ(said, "start end ");
}

TEST_F(UmpireShotTest, APauseHoldsTheShot) {
    cue([this] { shot->Cut(); });
    engine.time().setTimeScale(0);
    frames(120);
    EXPECT_EQ(said, "start ");
    engine.time().setTimeScale(1);
    frames(31);
    EXPECT_EQ(said, "start end ");
}

using PlayerSwitchTest = StandsTest;

TEST_F(PlayerSwitchTest, RemovesAnObjectAtTheEndOfTheFrame) {
    load();
    auto& playerSwitch = scene().createObject("Switch").addComponent<PlayerSwitch>();
    scene().createObject("Stand-in");
    bool thereDuringTheFrame = false;
    cue([&] {
        playerSwitch.DestroyObject(*scene().find("Stand-in"));
        // Looked up within the same cue as the removal, because by the time the cue returns the
        // object is gone.
        thereDuringTheFrame = scene().find("Stand-in") != nullptr;
    });
    EXPECT_TRUE(thereDuringTheFrame);
    EXPECT_EQ(scene().find("Stand-in"), nullptr);
}

}  // namespace
}  // namespace kr::test
