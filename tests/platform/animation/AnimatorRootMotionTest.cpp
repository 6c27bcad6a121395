/*
 * Checks how far and which way an animator moves its object from the velocity and turn rate of the
 * playing clip. Tests put the runner's controller on a figure, step the engine and compare the
 * transform with speed times elapsed game time. Time scale, playback speed and playback mode can
 * each hold the motion back. A behaviour on the same object can also take the step over, in which
 * case the animator offers it through a callback and leaves the transform alone.
 */
#include <functional>

#include "platform/animation/AnimatorFixture.h"

namespace kr::test {
namespace {

// A quarter second is exact in binary, so four frames add up to one second with no rounding.
constexpr float kFrame = 0.25f;

std::shared_ptr<const AnimatorController> runner(float yawRate = 0) {
    AnimationClip run = clip("Run", 1.0f, true, {0, 0, 2.0f});
    run.yawRate = yawRate;
    return AnimatorControllerBuilder()
        .state("Run", run)
        .state("Stand", clip("Stand", 1.0f, true))
        .onTrigger("Stand", "Stand")
        .floatParameter("Runspeed", 0)
        .build();
}

void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class AnimatorRootMotion : public AnimatorFixture {};

TEST_F(AnimatorRootMotion, MovesByGameTimeAlongTheObjectsFacing) {
    Animator& a = figure(runner());
    a.transform().setEulerAngles({0, 90, 0});  // facing +x
    a.transform().setPosition({1, 0, 1});
    // One second at 2 units a second along the object's own z, which the 90 degree yaw turns to
    // world x: x goes from 1 to 3. At half time scale the next four frames cover 0.5 s and add 1.
    frames(4, kFrame);
    expectNear(a.transform().position(), {3, 0, 1});
    engine.time().setTimeScale(0.5f);
    frames(4, kFrame);
    expectNear(a.transform().position(), {4, 0, 1});
}

TEST_F(AnimatorRootMotion, YawRateTurnsTheObject) {
    Animator& a = figure(runner(90.0f));
    frames(4, kFrame);
    EXPECT_NEAR(a.transform().eulerAngles().y, 90.0f, 1e-3f);
    // The delta is that of the last frame alone, 22.5 degrees, while the transform holds the sum
    // of four.
    EXPECT_NEAR(a.deltaYaw(), 90.0f * kFrame, 1e-5f);
}

TEST_F(AnimatorRootMotion, HeldPlaybackMovesNothing) {
    struct Case {
        const char* name;
        std::function<void(Engine&, Animator&)> hold;
        bool timeRuns;  // the state's time still advances
    };
    const Case cases[] = {
        {"game paused", [](Engine& e, Animator&) { e.time().setTimeScale(0); }, false},
        {"speed 0", [](Engine&, Animator& a) { a.setSpeed(0); }, false},
        {"playback mode", [](Engine&, Animator& a) { a.startPlayback(); }, false},
        {"root motion off", [](Engine&, Animator& a) { a.setApplyRootMotion(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The paused case leaves the time scale at 0, and the engine is shared by the cases, so it
        // is set back before the next figure plays.
        engine.time().setTimeScale(1);
        Animator& a = figure(runner(45.0f), c.name);
        // One frame of free running first, so that position, rotation and time all have values
        // other than their starting ones to be held at.
        frames(1, kFrame);
        const Vector3 position = a.transform().position();
        const Quaternion rotation = a.transform().rotation();
        const double time = a.normalizedTime();
        c.hold(engine, a);
        frames(4, kFrame);
        expectNear(a.transform().position(), position);
        EXPECT_NEAR(angleBetween(a.transform().rotation(), rotation), 0.0f, 1e-3f);
        // With root motion off the clip plays on and only the transform stands still; in the other
        // cases the state's time must stop too.
        EXPECT_EQ(a.normalizedTime() > time, c.timeRuns);
    }
}

TEST_F(AnimatorRootMotion, SpeedScalesTheMotionAndZeroStillLetsTriggersSwitch) {
    Animator& a = figure(runner());
    a.setSpeed(2);
    // 2 units a second at double speed for 0.25 s is 1 unit.
    frames(1, kFrame);
    expectNear(a.transform().position(), {0, 0, 1});
    a.setSpeed(0);
    a.setTrigger("Stand");
    frames(1, kFrame);
    EXPECT_EQ(a.currentStateName(), "Stand");
    // The switch happens although no time passes, so the new state stands at its very start.
    EXPECT_EQ(a.normalizedTime(), 0.0);
}

TEST_F(AnimatorRootMotion, PlaybackModeHoldsTriggersUntilItStops) {
    Animator& a = figure(runner());
    a.startPlayback();
    a.setTrigger("Stand");
    frames(3);
    EXPECT_EQ(a.currentStateName(), "Run");
    EXPECT_TRUE(a.isTriggerSet("Stand"));
    a.stopPlayback();
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Stand");
}

// Takes the root-motion step: drives the object forward along world z by
// its "Runspeed" parameter and keeps what the animator offered.
class RunspeedDrive : public Behaviour {
public:
    using Behaviour::Behaviour;
    // Claiming the step is separate from being called with it: this answer holds even while the
    // behaviour is disabled.
    bool takesRootMotion() const override { return true; }
    void onAnimatorMove(Animator& animator) override {
        offered = animator.deltaPosition();
        ++calls;
        Vector3 p = transform().position();
        // Uses a speed of its own and not the offered step. With "Runspeed" 1.5 and a 0.02 s frame
        // it moves 2 * 1.5 * 0.02 = 0.06, while the clip offers 2 * 0.02 = 0.04, so the final
        // position shows which of the two moved the object.
        p.z += 2.0f * animator.getFloat("Runspeed") * time().deltaTime();
        transform().setPosition(p);
    }
    Vector3 offered;
    int calls = 0;
};

TEST_F(AnimatorRootMotion, BehaviourThatTakesTheStepGetsItAndTheAnimatorMovesNothing) {
    Animator& a = figure(runner());
    auto& drive = a.gameObject().addComponent<RunspeedDrive>();
    a.setFloat("Runspeed", 1.5f);
    frames(1, 0.02f);
    EXPECT_EQ(drive.calls, 1);
    expectNear(drive.offered, {0, 0, 0.04f});
    expectNear(a.transform().position(), {0, 0, 0.06f});

    engine.time().setTimeScale(0);
    frames(3, 0.02f);
    expectNear(a.transform().position(), {0, 0, 0.06f});
}

TEST_F(AnimatorRootMotion, DisabledTakerIsNotCalledAndStillKeepsTheAnimatorFromMoving) {
    Animator& a = figure(runner());
    auto& drive = a.gameObject().addComponent<RunspeedDrive>();
    drive.setEnabled(false);
    frames(4, kFrame);
    EXPECT_EQ(drive.calls, 0);
    // Four frames would carry a figure without a taker 2 units forward.
    expectNear(a.transform().position(), {});
}

// Takes the step, applies it, then keeps the object inside a line.
class ClampedWalk : public Behaviour {
public:
    using Behaviour::Behaviour;
    bool takesRootMotion() const override { return true; }
    void onAnimatorMove(Animator& animator) override {
        // The step has to be applied before the position is read, or the clamp would work on last
        // frame's place and the object could end a frame beyond the line.
        animator.applyRootStep();
        Vector3 p = transform().position();
        if (p.z > 1.0f) p.z = 1.0f;
        transform().setPosition(p);
    }
};

TEST_F(AnimatorRootMotion, TakerCanApplyTheStepItself) {
    Animator& a = figure(runner());
    a.gameObject().addComponent<ClampedWalk>();
    frames(1, kFrame);
    expectNear(a.transform().position(), {0, 0, 0.5f});
    // Five steps of 0.5 would reach 2.5 in all; the clamp stops the object at 1.
    frames(4, kFrame);
    expectNear(a.transform().position(), {0, 0, 1.0f});
}

}  // namespace
}  // namespace kr::test
