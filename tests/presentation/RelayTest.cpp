/*
 * Checks that events in an animation clip reach the hooks of the component on the same object, and
 * that an object can be removed in the middle of a frame. Each relay case pairs an event name with
 * a function that adds the component and returns the hook it should raise. The test plays a clip
 * with that one event and counts the calls. The removal test works through cue(), which runs its
 * action inside the next frame's update.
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
    const char* operation;
    // Returns the hook by reference, so the listener is added to the component's own hook. The
    // lambdas spell out their return type because a deduced one would drop the reference.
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
    // One second, twice the clip's length, so an event raised a second time would show in the
    // count.
    frames(60);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(engine.log().errorCount(), 0);
}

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
                      // Raised by the event "PlayerSwitch"; the PlayerSwitch component has a hook
                      // of the same name, but its event is "Switch".
                      return o.addComponent<StadiumTourController>().playerSwitch;
                  }},
        RelayCase{
            "OnEnd",
            [](GameObject& o) -> Hook<>& { return o.addComponent<StadiumTourController>().onEnd; }},
        RelayCase{
            "Switch",
            [](GameObject& o) -> Hook<>& { return o.addComponent<PlayerSwitch>().playerSwitch; }}),
    [](const auto& info) { return std::string(info.param.operation); });

using PlayerSwitchTest = StandsTest;

TEST_F(PlayerSwitchTest, RemovesAnObjectAtTheEndOfTheFrame) {
    load();
    auto& playerSwitch = scene().createObject("Switch").addComponent<PlayerSwitch>();
    scene().createObject("Stand-in");
    bool thereDuringTheFrame = false;
    // Capturing by reference is fine here because cue() runs the frame, and with it this action,
    // before it returns.
    cue([&] {
        playerSwitch.DestroyObject(*scene().find("Stand-in"));
        thereDuringTheFrame = scene().find("Stand-in") != nullptr;
    });
    EXPECT_TRUE(thereDuringTheFrame);
    EXPECT_EQ(scene().find("Stand-in"), nullptr);
}

}  // namespace
}  // namespace kr::test
