/*
 * Tests the state machine by itself with states that write a journal, then the defenders that run
 * on it. The controller's operations change the state and fire an animator trigger, while frames
 * stop a walk at its limit or start a hold when the raider is near. Two pairs of rules recur: each
 * walk arms the other, and canHold, once set, blocks further holds of certain kinds. Because state
 * and trigger can differ, the tests check them separately. Triggers are taken as they are read, so
 * what a test reads is what fired since the last look.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "defence/StateMachine.h"
#include "tests/raid/PlayerRaidFixture.h"

namespace kr::test {
namespace {

// A state that writes down its steps as "<name> <step>".
class RecordingState final : public IState {
public:
    // Keeps a reference, so the journal must outlive the state.
    RecordingState(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void Enter() override { journal_.push_back(name_ + " enter"); }
    void Execute() override { journal_.push_back(name_ + " execute"); }
    void Exit() override { journal_.push_back(name_ + " exit"); }

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

class DefenderStateMachineTest : public ::testing::Test {
protected:
    // Declared before the machine, which holds the states that write here, so it is destroyed
    // after them.
    std::vector<std::string> journal;
    StateMachine machine;
    std::shared_ptr<IState> state(const char* name) {
        return std::make_shared<RecordingState>(journal, name);
    }
};

TEST_F(DefenderStateMachineTest, TheFirstChangeEntersWithoutAnExitOrAPreviousState) {
    // With no state yet, both calls must do nothing instead of using a null pointer.
    machine.ExecuteStateUdate();
    machine.ToPreviouseStateMachine();
    EXPECT_TRUE(journal.empty()) << "nothing runs yet";
    const auto a = state("A");
    machine.ChangeState(a);
    EXPECT_EQ(journal, std::vector<std::string>{"A enter"});
    EXPECT_EQ(machine.currentlyRunningState, a);
    EXPECT_EQ(machine.previouseState, nullptr);
    machine.ToPreviouseStateMachine();
    EXPECT_EQ(journal.size(), 1u) << "no previous state to go back to";
}

TEST_F(DefenderStateMachineTest, AChangeExitsTheRunningStateBeforeEnteringTheNewOne) {
    const auto a = state("A"), b = state("B");
    machine.ChangeState(a);
    machine.ExecuteStateUdate();
    machine.ChangeState(b);
    machine.ExecuteStateUdate();
    // Changing to the running state is not skipped: B exits and enters again, and becomes its own
    // previous state.
    machine.ChangeState(b);
    EXPECT_EQ(journal, (std::vector<std::string>{"A enter", "A execute", "A exit", "B enter",
                                                 "B execute", "B exit", "B enter"}));
    EXPECT_EQ(machine.previouseState, b) << "a change to the same state still counts";
}

TEST_F(DefenderStateMachineTest, GoingBackReentersThePreviousStateAndKeepsItAsPrevious) {
    const auto a = state("A"), b = state("B");
    machine.ChangeState(a);
    machine.ChangeState(b);
    journal.clear();
    // The first call goes from B to A. The second finds A still recorded as previous, so it exits
    // and reenters A instead of returning to B.
    machine.ToPreviouseStateMachine();
    machine.ToPreviouseStateMachine();
    EXPECT_EQ(journal, (std::vector<std::string>{"B exit", "A enter", "A exit", "A enter"}));
    EXPECT_EQ(machine.currentlyRunningState, a);
    EXPECT_EQ(machine.previouseState, a);
}

// One of team B's defenders, with the raider far off and out of play.
class DefenderTest : public PlayerRaidFixture {
protected:
    TeamBNCPController* controller = nullptr;
    Animator* anim = nullptr;
    GameObject* figure = nullptr;

    void SetUp() override {
        start(0);  // the raid choice is up; the raider waits, inactive, at z -2
        figure = &defender(0);
        controller = &ncp(0);
        anim = &defenderAnim(0);
        // The walk forward goes towards lower z and stops below 2, the walk back stops above 6.
        // The defender is put at 4, between the two.
        controller->minZPosition = 2;
        controller->maxZPosition = 6;
        atZ(4);
        // Takes the Idle trigger left over from the start, so that fired() begins empty.
        took(*anim, "Idle");
    }
    void atZ(float z) { figure->transform().setPosition({0, 0, z}); }
    // The triggers fired since the last look, in a fixed order.
    std::string fired() {
        // Reading a trigger clears it. The names come in the order of this list, not the order of
        // firing: Idle and Front fired together read as "Idle Front".
        std::string s;
        for (const char* t : {"Idle", "Front", "Back", "Run", "Hold"})
            if (took(*anim, t)) s += s.empty() ? t : std::string(" ") + t;
        return s;
    }
};

TEST_F(DefenderTest, EachSwitchEntersANewStateWhateverRunsAndFiresItsTrigger) {
    struct Switch {
        void (*operation)(TeamBNCPController&);
        const char* state;
        const char* fired;
    };
    // Both walks are armed here, since a disarmed Front or Back fires no trigger.
    controller->canWalkFront = controller->canWalkBack = true;
    // Run comes twice in a row to show that repeating an operation still makes a new state.
    const Switch switches[] = {
        {[](TeamBNCPController& c) { c.Run(); }, "Run", "Run"},
        {[](TeamBNCPController& c) { c.Run(); }, "Run", "Run"},
        {[](TeamBNCPController& c) { c.Hold(); }, "Hold", "Hold"},
        {[](TeamBNCPController& c) { c.Front(); }, "Front", "Front"},
        {[](TeamBNCPController& c) { c.Back(); }, "Back", "Back"},
        {[](TeamBNCPController& c) { c.Idle(); }, "Idle", "Idle"},
    };
    for (const Switch& s : switches) {
        // The old state stays alive as the previous one after the switch, so the new object cannot
        // share its address and the comparison below is sound.
        const IState* before = controller->stateMachine.currentlyRunningState.get();
        s.operation(*controller);
        EXPECT_EQ(stateOf(*controller), s.state);
        EXPECT_NE(controller->stateMachine.currentlyRunningState.get(), before) << "a new object";
        EXPECT_EQ(controller->stateMachine.previouseState.get(), before);
        EXPECT_EQ(fired(), s.fired);
    }
}

TEST_F(DefenderTest, AForwardWalkStartsOnEntryAndStopsOnceAtItsLimit) {
    controller->canWalkFront = true;
    controller->Front();
    EXPECT_EQ(fired(), "Front");
    // Front sets the flag for the walk back, and Back sets the one for the walk forward, so the
    // two must alternate.
    EXPECT_TRUE(controller->canWalkBack) << "the walk forward arms the walk back";
    frames(2);
    EXPECT_EQ(fired(), "") << "still short of the limit";
    // 1.9 is below the limit of 2, so the next frame stops the walk, fires Idle and clears
    // canWalkFront.
    atZ(1.9f);
    frames(1);
    EXPECT_EQ(fired(), "Idle");
    EXPECT_FALSE(controller->canWalkFront);
    // Still past the limit, but the walk is already disarmed, so Idle does not fire again.
    frames(3);
    EXPECT_EQ(fired(), "");
    // Stopping changes the animation, not the state: the machine still runs Front.
    EXPECT_EQ(stateOf(*controller), "Front");

    controller->Front();
    EXPECT_EQ(fired(), "") << "the forward walk waits for a walk back";
    // The walk back was armed when the first walk forward started, so it can fire here and arm
    // Front once more.
    controller->Back();
    EXPECT_EQ(fired(), "Back");
    controller->Front();
    EXPECT_EQ(fired(), "Front");
}

TEST_F(DefenderTest, TheLimitsAreStrict) {
    controller->canWalkFront = controller->canWalkBack = true;
    atZ(2);
    controller->Front();
    frames(1);
    // A walk stopped at exactly 2 would have read "Idle Front".
    EXPECT_EQ(fired(), "Front") << "exactly at minZPosition";
    atZ(6);
    controller->Back();
    frames(1);
    EXPECT_EQ(fired(), "Back") << "exactly at maxZPosition";
}

TEST_F(DefenderTest, WithBothWalksDisarmedOnlyAFrameWithinTheBackLimitArmsTheWalkBack) {
    // Both flags are off at first, so neither call fires a trigger, though a frame that follows
    // still runs the state.
    controller->Front();
    controller->Back();
    EXPECT_EQ(fired(), "");
    // At z 4 the defender is within the back limit of 6, and that arms the walk back but not the
    // walk forward.
    frames(1);
    EXPECT_TRUE(controller->canWalkBack);
    EXPECT_FALSE(controller->canWalkFront);
    controller->Back();
    EXPECT_EQ(fired(), "Back");
    EXPECT_TRUE(controller->canWalkFront);
}

TEST_F(DefenderTest, TheBackWalkStopsAgainOnlyAfterComingBackWithinItsLimit) {
    controller->canWalkBack = true;
    controller->Back();
    took(*anim, "Back");
    // 6.5 is beyond the limit of 6, so Idle fires once and the frames after it stay quiet.
    atZ(6.5f);
    frames(1);
    EXPECT_EQ(fired(), "Idle");
    frames(3);
    EXPECT_EQ(fired(), "");
    // One frame at 5, inside the limit, arms the stop again, so that going to 7 fires a second
    // Idle.
    atZ(5);
    frames(1);
    atZ(7);
    frames(1);
    EXPECT_EQ(fired(), "Idle");
    EXPECT_EQ(stateOf(*controller), "Back");
}

// The raider `gap` metres in front of the defender.
class DefenderOwnHoldTest : public DefenderTest {
protected:
    // The defender stands at z 4, so the raider goes to 4 + gap. One frame lets the defender
    // react.
    void raiderAt(float gap) {
        raiderObject->transform().setPosition({0, 0, 4 + gap});
        frames(1);
    }
};

TEST_F(DefenderOwnHoldTest, AFreeDefenderHoldsARaiderCloserThanHalfAMetreOnHalfTheDraws) {
    struct Case {
        float gap;
        int draw;
        bool holds;
    };
    // Draws below 25 hold, so 24 does and 25 does not. In the last row the raider is at exactly
    // half a metre, which is too far even with the best draw.
    const Case cases[] = {
        {0.25f, 24, true}, {0.25f, 25, false}, {0.25f, 49, false}, {0.5f, 0, false}};
    for (const Case& c : cases) {
        // Clears the latch of the case before; a set canHold would keep the next case from holding
        // at all.
        controller->canHold = false;
        controller->Idle();
        took(*anim, "Idle");
        engine.random().queueInt(c.draw);
        raiderAt(c.gap);
        EXPECT_EQ(stateOf(*controller), c.holds ? "Hold" : "Idle") << c.gap << " " << c.draw;
        EXPECT_EQ(controller->canHold, c.holds);
        // Takes the raider out of reach, so that clearing the latch for the next case does not
        // start a hold early.
        raiderAt(3);
        engine.random().setSeed(1);  // drops a draw that was not taken
    }
}

TEST_F(DefenderOwnHoldTest, TheLatchStopsTheOwnHoldAndHoldForRunButNotAPlainHold) {
    engine.random().queueInt(0);
    raiderAt(0.25f);
    ASSERT_EQ(stateOf(*controller), "Hold");
    controller->Idle();
    // A draw that would succeed, so it is the latch that stops the hold and not bad luck.
    engine.random().queueInt(0);
    raiderAt(0.1f);
    EXPECT_EQ(stateOf(*controller), "Idle");
    // At 0.1 m the raider is well within reach of HoldForRun, which refuses because canHold is
    // still set. Hold, called next, does not look at the latch.
    controller->HoldForRun();
    EXPECT_EQ(stateOf(*controller), "Idle");
    controller->Hold();
    EXPECT_EQ(stateOf(*controller), "Hold");
}

TEST_F(DefenderOwnHoldTest, HoldForRunReachesStrictlyWithinTwoMetres) {
    raiderAt(2.0f);
    controller->HoldForRun();
    EXPECT_EQ(stateOf(*controller), "Idle");
    EXPECT_FALSE(controller->canHold);
    // 1.9 m is inside HoldForRun's two metres but beyond the half metre of the defender's own
    // hold, so the frame by itself starts nothing.
    raiderAt(1.9f);
    controller->HoldForRun();
    EXPECT_EQ(stateOf(*controller), "Hold");
    EXPECT_TRUE(controller->canHold);
    EXPECT_EQ(fired(), "Hold");
}

TEST_F(DefenderTest, LeavingTheCourtPutsItBackAndComingBackStandsIt) {
    const Vector3 start = controller->startPosition;
    const Quaternion startRotation = controller->startRotation;
    controller->Run();
    // Turns the look-at on, so the check that leaving the court turns it off means something.
    controller->SetForHold();
    controller->canHold = true;
    figure->transform().setPosition({2, 0, 1});
    figure->transform().setRotation(Quaternion::euler({0, 70, 0}));
    // Turning the figure off restores the start pose and clears the look-at and the latch, but
    // leaves the state machine alone. Turning it on again is what enters Idle.
    figure->setActive(false);
    EXPECT_EQ(figure->transform().position(), start);
    EXPECT_LT(angleBetween(figure->transform().rotation(), startRotation), 0.01f);
    EXPECT_FALSE(figure->getComponent<LookAt>()->enabled());
    EXPECT_FALSE(controller->canHold);
    EXPECT_EQ(stateOf(*controller), "Run") << "the state waits for the next activation";
    figure->setActive(true);
    EXPECT_EQ(stateOf(*controller), "Idle");
    EXPECT_TRUE(anim->isTriggerSet("Idle"));
}

TEST_F(DefenderTest, TurnedOffBeforeItsFirstFrameADefenderStaysWhereItStands) {
    GameObject& late = shown(*engine.scene(), "Late Defender", false);
    late.transform().setPosition({2, 0, 5});
    auto& lateAnim = late.addComponent<Animator>(figureController());
    late.addComponent<LookAt>().target = *raiderObject;
    auto& lateController = late.addComponent<TeamBNCPController>();
    lateController.target = *raiderObject;
    lateController.animator = lateAnim;
    // The target and animator are set before this, because turning it on stands the defender at
    // once and fires Idle on that animator.
    late.setActive(true);
    EXPECT_TRUE(took(lateAnim, "Idle")) << "it stood on being made";
    // Here the component alone is turned off, not the whole object; it has no start pose yet to go
    // back to.
    lateController.setEnabled(false);
    EXPECT_EQ(late.transform().position(), Vector3(2, 0, 5)) << "not sent to the origin";
    EXPECT_FALSE(late.getComponent<LookAt>()->enabled());
}

TEST_F(DefenderTest, AnimationEventsCallTheControllersOperations) {
    struct Event {
        const char* operation;
        const char* state;
        bool lookAt;
    };
    // The rows build on each other: the look-at stays on through Hold and Idle because
    // HoldCallFromSidePlayer turned it on and neither turns it off.
    const Event events[] = {
        {"Run", "Run", false},
        {"SetForHold", "Run", true},
        {"ResetAfterHold", "Run", false},
        {"HoldCallFromSidePlayer", "Run", true},
        {"Hold", "Hold", true},
        {"Idle", "Idle", true},
    };
    for (const Event& e : events) {
        // The result counts the receivers, so 1 shows that the name of the event reached an
        // operation.
        EXPECT_EQ(figure->sendMessage(e.operation), 1) << e.operation;
        EXPECT_EQ(stateOf(*controller), e.state) << e.operation;
        EXPECT_EQ(figure->getComponent<LookAt>()->enabled(), e.lookAt) << e.operation;
    }
}

using DefenderHoldLandingTest = PlayerRaidFixture;

TEST_F(DefenderHoldLandingTest, AHoldThatLandsFellsTheRaiderAndCatchesIt) {
    startPlayerRaid();
    touch("Center");
    // Half a metre to the side of the raider, which waits at z -2, so this defender is near enough
    // to join.
    defender(1).transform().setPosition({0.5f, 0, -2});  // close to the raider
    // Sent as the animation would send it, to a defender that is itself too far off to enter Hold,
    // as the last check shows.
    defender(0).sendMessage("HoldSeccess");
    EXPECT_TRUE(raiderAnim->isTriggerSet("Fall"));
    EXPECT_TRUE(player->isCatched);
    EXPECT_EQ(scoreB->tacklePoint, 2);
    EXPECT_EQ(stateOf(ncp(1)), "Hold") << "the defenders close by join the hold";
    EXPECT_EQ(stateOf(ncp(0)), "Idle") << "far off";
}

}  // namespace
}  // namespace kr::test
