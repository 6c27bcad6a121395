/*
 * Checks which state an animator is in, and how far through it, after triggers, clip ends and
 * changes of controller. Setting a trigger only marks it; the next engine frame takes at most one
 * transition, uses the trigger up and plays that frame's time in the state entered. A trigger with
 * no transition from the current state stays set. Normalized time counts lengths of the clip: it
 * runs past 1 in a loop and stops at 1 in a clip that has ended with no exit to follow.
 */
#include "platform/animation/AnimatorFixture.h"

namespace kr::test {
namespace {

// A defender's controller: stand, step forward, a short hold that checks its
// success near its end and returns to standing, and a fall that stays down.
std::shared_ptr<const AnimatorController> defender() {
    // The first state added is the default one. "Front" loops and "Fall" has no exit, so both are
    // left by trigger alone, while "Hold" also returns by itself after 0.5 s.
    return AnimatorControllerBuilder()
        .state("Idle", clip("Idle", 1.0f, true))
        .state("Front", clip("Front", 1.0f, true, {0, 0, 1}))
        .state("Hold", withEvent(clip("Hold", 0.5f), 0.4f, "CheckHoldSuccess"))
        .exitTo("Idle")
        .state("Fall", clip("Fall", 1.0f))
        .onTrigger("Front", "Front")
        .onTrigger("Idle", "Idle")
        .onTrigger("Hold", "Hold")
        .onTrigger("Fall", "Fall")
        .floatParameter("Runspeed", 1.0f)
        .build();
}

class AnimatorStates : public AnimatorFixture {};

TEST_F(AnimatorStates, StartInTheDefaultState) {
    Animator& a = figure(defender());
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_TRUE(a.isInState("Idle"));
    EXPECT_FALSE(a.isInState("Front"));
}

TEST_F(AnimatorStates, TriggerSwitchesAtTheAnimationStepAndIsUsedUp) {
    Animator& a = figure(defender());
    a.setTrigger("Front");
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_TRUE(a.isTriggerSet("Front"));
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Front");
    EXPECT_FALSE(a.isTriggerSet("Front"));
    const double t = a.normalizedTime();
    // A second frame without setting the trigger again tells a used-up trigger from one that is
    // still pending, which would have to be acted on now.
    frames(1);
    EXPECT_GT(a.normalizedTime(), t) << "a used-up trigger must not restart the state";
}

TEST_F(AnimatorStates, TriggersSetTogetherTakeOneTransitionAFrameInTheOrderSet) {
    Animator& a = figure(defender());
    a.setTrigger("Hold");
    a.setTrigger("Fall");
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Hold");
    // The second trigger is kept for the next frame. Were both taken in one frame, "Hold" would be
    // passed through unseen.
    EXPECT_TRUE(a.isTriggerSet("Fall"));
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Fall");
}

TEST_F(AnimatorStates, TriggerFiredEveryFrameLetsItsStatePlayOn) {
    // A defender's hold is fired each frame while the raider is near; the
    // hold must still reach its check.
    Animator& a = figure(defender());
    auto& listener =
        a.gameObject().addComponent<Listener>(std::vector<std::string>{"CheckHoldSuccess"});
    // 27 steps go past the event at 0.4 and stay short of the clip's 0.5 s. If each trigger
    // restarted "Hold", its time would stay at one step and the event would not be reached; the
    // count of 1 also rules out a repeat.
    for (int i = 0; i < 27; ++i) {  // 0.45 s
        a.setTrigger("Hold");
        frames(1);
    }
    EXPECT_EQ(a.currentStateName(), "Hold");
    EXPECT_EQ(listener.count("CheckHoldSuccess"), 1);
}

TEST_F(AnimatorStates, RestartingTransitionPlaysTheStateAgain) {
    Animator& a = figure(AnimatorControllerBuilder()
                             .state("Idle", clip("Idle", 1.0f, true))
                             .state("Hand", clip("Hand", 1.0f))
                             .onTrigger("Hand", "Hand", Reentry::Restart)
                             .build());
    a.setTrigger("Hand");
    // The entry frame counts as playing time, so 30 steps put a 1 s clip at exactly half.
    frames(30);
    ASSERT_NEAR(a.normalizedTime(), 0.5, 1e-3);
    a.setTrigger("Hand");
    frames(1);
    // One step into the new round. Without the restart option the state would have played on to
    // about 0.517.
    EXPECT_NEAR(a.normalizedTime(), 1.0 / 60.0, 1e-4);
}

TEST_F(AnimatorStates, TriggerWithNoWayOutOfTheCurrentStateWaitsForOneOrAReset) {
    Animator& a = figure(AnimatorControllerBuilder()
                             .state("Idle", clip("Idle", 1.0f, true))
                             .state("Walk", clip("Walk", 1.0f, true))
                             .onTrigger("Walk", "Walk")
                             .onTriggerFrom("Walk", "Stop", "Idle")
                             .build());
    a.setTrigger("Stop");
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_TRUE(a.isTriggerSet("Stop"));

    a.setTrigger("Walk");
    // "Walk" is entered while "Stop" is still pending, but the frame's one transition is spent on
    // entering; the next frame takes the way out.
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Walk");
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Idle")
        << "the waiting trigger fires once its state is reached";
    EXPECT_FALSE(a.isTriggerSet("Stop"));

    a.setTrigger("Stop");
    a.resetTrigger("Stop");
    EXPECT_FALSE(a.isTriggerSet("Stop"));
}

TEST_F(AnimatorStates, ClipThatEndsGoesToItsExitOrHoldsItsLastPose) {
    Animator& a = figure(defender());
    a.setTrigger("Hold");
    // 29 steps are about 0.483 s, still inside the 0.5 s clip; the two that follow bring it to
    // about 0.517 s and over the end.
    frames(29);
    EXPECT_EQ(a.currentStateName(), "Hold");
    frames(2);
    EXPECT_EQ(a.currentStateName(), "Idle");

    a.setTrigger("Fall");
    frames(120);
    EXPECT_EQ(a.currentStateName(), "Fall");
    // Two seconds into a 1 s clip, the time must be 1 exactly and not 2: it is cut off at the end.
    EXPECT_DOUBLE_EQ(a.normalizedTime(), 1.0);
}

TEST_F(AnimatorStates, LoopingStateCountsItsRounds) {
    Animator& a = figure(defender());
    // 2.5 s of a 1 s loop: two whole rounds and a half, with the rounds kept in the number.
    frames(10, 0.25f);
    EXPECT_NEAR(a.normalizedTime(), 2.5, 1e-6);
}

TEST_F(AnimatorStates, UnknownNamesWarnOnceAndChangeNothing) {
    Animator& a = figure(defender());
    // The second pass uses the same names again, so a warning given per call would show as a count
    // of 2 below.
    for (int i = 0; i < 2; ++i) {
        a.setTrigger("Jump");
        a.setFloat("Speed", 3.0f);
        // The value just set must not come back: an unknown parameter reads as 0.
        EXPECT_EQ(a.getFloat("Speed"), 0.0f);
        EXPECT_FALSE(a.isInState("Swim"));
    }
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_EQ(warningsAbout("\"Jump\""), 1);
    EXPECT_EQ(warningsAbout("\"Speed\""), 1);
    EXPECT_EQ(warningsAbout("\"Swim\""), 1);
}

TEST_F(AnimatorStates, WithoutAControllerEverythingIsQuiet) {
    Animator& a = figure(nullptr);
    a.setTrigger("Front");
    frames(2);
    EXPECT_EQ(a.currentStateName(), "");
    EXPECT_EQ(a.getFloat("Walk"), 0.0f);
    EXPECT_EQ(engine.log().errorCount(), 0);
}

TEST_F(AnimatorStates, FaultyContentIsReportedAndTheRestRuns) {
    auto controller = AnimatorControllerBuilder()
                          .state("Idle", clip("Idle", 1.0f, true))
                          .state("Hand", clip("Hand", 0.25f))
                          .exitTo("Gone")
                          .onTrigger("Hand", "Hand")
                          .onTrigger("Fly", "Nowhere")
                          .build();
    // One problem for the exit to "Gone" and one for the transition to "Nowhere"; build still
    // returns a controller that can run.
    EXPECT_EQ(controller->problems().size(), 2u);
    Animator& a = figure(controller);
    EXPECT_EQ(warningsAbout("\"Nowhere\""), 1);
    // The broken trigger is set first, to show that it does not hold up the good one behind it.
    a.setTrigger("Fly");
    a.setTrigger("Hand");
    frames(30);
    // 30 steps are twice the clip's 0.25 s. Since its exit leads to no state, the clip holds its
    // end as if it had none.
    EXPECT_EQ(a.currentStateName(), "Hand");
}

TEST_F(AnimatorStates, AnotherControllerRestartsInItsDefaultState) {
    Animator& a = figure(defender());
    a.setFloat("Runspeed", 3.0f);
    a.setTrigger("Front");
    frames(10);
    // Left pending on purpose. The new controller knows "Hold" and "Runspeed" too, so anything
    // carried over from the old one would show.
    a.setTrigger("Hold");

    auto outLook = AnimatorControllerBuilder()
                       .state("Sit", clip("Sit", 1.0f, true))
                       .state("Hold", clip("Hold", 1.0f))
                       .onTrigger("Hold", "Hold")
                       .floatParameter("Runspeed", 0.5f)
                       .build();
    a.setController(outLook);
    EXPECT_EQ(a.currentStateName(), "Sit");
    EXPECT_EQ(a.getFloat("Runspeed"), 0.5f);
    EXPECT_FALSE(a.isTriggerSet("Hold")) << "triggers set for the old controller are dropped";
    // A trigger that had survived the change would fire in this frame and lead to "Hold".
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Sit");
}

TEST_F(AnimatorStates, TheSameControllerAgainChangesNothing) {
    auto controller = defender();
    Animator& a = figure(controller);
    a.setTrigger("Front");
    frames(10);
    a.setController(controller);
    EXPECT_EQ(a.currentStateName(), "Front");
    // Ten frames make about 0.167; a restart would have put the time back to 0.
    EXPECT_GT(a.normalizedTime(), 0.1);
}

// Sets a trigger each time its object is shown, as an umpire's signal does.
class Signaller : public Behaviour {
public:
    using Behaviour::Behaviour;
    void onEnabled() override {
        // The pointer is null until the test fills it in, so being enabled before then sets no
        // trigger.
        if (animator) animator->setTrigger("Right");
    }
    Animator* animator = nullptr;
};

TEST_F(AnimatorStates, ShownAgainStartsOverAndKeepsTheTriggerSetWhileShowing) {
    GameObject& umpire = scene().createObject("Umpire");
    auto& signaller = umpire.addComponent<Signaller>();  // before the animator: its step runs first
    Animator& a = umpire.addComponent<Animator>(AnimatorControllerBuilder()
                                                    .state("Idle", clip("Idle", 1.0f, true))
                                                    .state("Right", clip("Right", 0.5f))
                                                    .onTrigger("Right", "Right")
                                                    .build());
    signaller.animator = &a;
    // With a frame in between, the engine steps once while the object is hidden; without one,
    // hiding and showing follow each other with no step to notice them.
    for (bool frameBetween : {true, false}) {
        SCOPED_TRACE(frameBetween ? "hidden for a frame" : "hidden and shown in one frame");
        frames(60);  // the signal has played out and holds its last pose
        umpire.setActive(false);
        if (frameBetween) frames(1);
        umpire.setActive(true);
        // The trigger was set while the object was being shown, so starting over must not wipe it.
        // One step of the 0.5 s clip gives about 0.033, where the held pose would read 1.
        frames(1);
        EXPECT_EQ(a.currentStateName(), "Right");
        EXPECT_LT(a.normalizedTime(), 0.1);
    }
}

}  // namespace
}  // namespace kr::test
