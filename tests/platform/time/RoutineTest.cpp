// Timed routines: when their steps run, how waits count game time, and how
// they stop.

#include "platform/time/Routine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/EngineFixture.h"

namespace kr::test {
namespace {

// A behaviour with no steps of its own, so the journal holds only routine notes.
class Host : public Behaviour {
public:
    using Behaviour::Behaviour;
};

// Runs until something stops it, adding one note a frame. The wait comes before the note, so the
// starting call itself leaves nothing in the journal. The note is taken by value because the
// coroutine outlives the caller's temporary string; the journal is only referenced and must live
// longer than the routine.
Routine everyFrame(Journal& journal, std::string note) {
    for (;;) {
        co_await nextFrame();
        journal.push_back(note);
    }
}

// Adds its note only if the wait runs out, so an empty journal proves that the routine never got
// past its wait.
Routine noteAfter(Journal& journal, float seconds, std::string note) {
    co_await wait(seconds);
    journal.push_back(note);
}

// One object "Owner" below a "Team" object, carrying the routines' host.
class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        load([this](Scene& s) {
            team_ = &s.createObject("Team");
            host_ = &s.createObject("Owner", team_).addComponent<Host>();
        });
    }
    GameObject& owner() { return host_->gameObject(); }

    // Both pointers are plain and belong to the scene's objects. Once a test destroys the owner,
    // host_ and owner(), which reads through it, must not be used again.
    GameObject* team_ = nullptr;
    Host* host_ = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCallAndTheNextOnALaterFrame) {
    journal_.push_back("before");
    // The journal goes in as a parameter, not as a capture. Parameters are kept in the coroutine's
    // own frame, while captures stay in the lambda object, which is gone when this statement ends,
    // before the second step runs.
    host_->startRoutine([](Journal& j) -> Routine {
        j.push_back("first step");
        co_await nextFrame();
        j.push_back("second step");
        co_await nextFrame();
        j.push_back("third step");
    }(journal_));
    journal_.push_back("after");
    EXPECT_EQ(journal_, (Journal{"before", "first step", "after"}));
    frames(1);
    EXPECT_EQ(journal_.back(), "second step");
    frames(1);
    EXPECT_EQ(journal_.back(), "third step");
}

struct WaitCase {
    float seconds;     // the wait, game time
    float scale;       // game-time scale while waiting
    float step;        // frame time
    int framesBefore;  // frames run before the routine starts
    int framesToWait;  // the frame (counted from the start) the wait ends on
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.seconds << " s at scale " << c.scale << ", step " << c.step << ", after "
        << c.framesBefore << " frames";
}

class WaitLength : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// Waits count frame time times the scale, and end on the first frame whose
// game time reaches them. Float steps are a little off (1/60 above, 0.02
// below), and summing them must not add or lose a frame.
TEST_P(WaitLength, EndsOnTheFrameItsGameTimeRunsOut) {
    const WaitCase c = GetParam();
    // Lead-in frames move the clock away from zero, so a wait is also measured from a large game
    // time, where float sums have lost precision.
    for (int i = 0; i < c.framesBefore; ++i) engine_.frame(c.step);
    // Set after the lead-in, so the scale bears on the wait alone.
    engine_.time().setTimeScale(c.scale);
    const std::uint64_t startFrame = engine_.time().frameCount();
    // Zero means "not resumed yet", and the loop below tests for it.
    std::uint64_t resumedOn = 0;
    host_->startRoutine([](const Time& time, std::uint64_t& frame, float seconds) -> Routine {
        co_await wait(seconds);
        frame = time.frameCount();
    }(engine_.time(), resumedOn, c.seconds));
    // Five spare frames let a late wait show its real length in the failure. If the routine never
    // resumes, resumedOn stays 0 and the difference is zero or negative, which matches no case,
    // since each one expects at least one frame.
    for (int i = 0; i < c.framesToWait + 5 && resumedOn == 0; ++i) engine_.frame(c.step);
    EXPECT_EQ(static_cast<int>(resumedOn - startFrame), c.framesToWait);
}

INSTANTIATE_TEST_SUITE_P(
    Routine, WaitLength,
    ::testing::Values(WaitCase{0.0f, 1, kStep, 0, 1},  // 0 s still waits a frame
                      WaitCase{0.0f, 0, kStep, 5, 1},  // ...even when paused
                      WaitCase{kStep, 1, kStep, 0, 1}, WaitCase{0.05f, 1, kStep, 0, 3},
                      WaitCase{0.1f, 1, kStep, 0, 6}, WaitCase{0.1f, 1, kStep, 1, 6},
                      WaitCase{0.1f, 1, kStep, 36000, 6},  // ten minutes in
                      WaitCase{0.3f, 1, kStep, 0, 18}, WaitCase{0.5f, 1, kStep, 7, 30},
                      WaitCase{1.0f, 1, kStep, 0, 60}, WaitCase{3.6f, 1, kStep, 100, 216},
                      WaitCase{0.1f, 0.5f, kStep, 0, 12}, WaitCase{0.1f, 2, kStep, 0, 3},
                      WaitCase{0.1f, 1, 0.02f, 0, 5}, WaitCase{0.3f, 1, 0.02f, 0, 15},
                      WaitCase{0.1f, 1, 0.02f, 30000, 5}, WaitCase{3.6f, 1, 0.02f, 0, 180},
                      WaitCase{60.0f, 1, 0.02f, 0, 3000}, WaitCase{60.0f, 1, kStep, 0, 3600}));

TEST_F(RoutineTest, ZeroWaitStartedDuringAnUpdateResumesOnTheNextFrame) {
    Probe& starter = scene().createObject("Starter").addComponent<Probe>(journal_);
    starter.on(Step::Update, [this, &starter] {
        starter.on(Step::Update, {});
        // Started from an update, before this frame's routines have had their turn. A wait of 0 s
        // has already run out by then, so only the rule that a wait lasts at least one frame keeps
        // it from ending at once.
        starter.startRoutine(noteAfter(journal_, 0.0f, "resumed"));
    });
    frames(1);
    EXPECT_EQ(journal_, (Journal{"Starter created", "Starter enabled", "Starter start",
                                 "Starter update", "Starter late update"}));
    frames(1);
    // The note stands between update and late update, which fixes the place in the frame where
    // routines resume.
    EXPECT_EQ(journal_,
              (Journal{"Starter created", "Starter enabled", "Starter start", "Starter update",
                       "Starter late update", "Starter update", "resumed", "Starter late update"}));
}

TEST_F(RoutineTest, WaitHoldsWhilePausedAndRunsOnAfterwards) {
    host_->startRoutine(noteAfter(journal_, 0.1f, "done"));
    // The wait takes 6 frames of 1/60 s. Two are used up here, the 600 paused ones count for
    // nothing, and four remain: three silent ones and the one that ends it.
    frames(2);
    engine_.time().setTimeScale(0);
    frames(600);
    EXPECT_TRUE(journal_.empty());
    engine_.time().setTimeScale(1);
    frames(3);
    EXPECT_TRUE(journal_.empty());
    frames(1);
    EXPECT_EQ(journal_, (Journal{"done"}));
}

// ---------------------------------------------------------------------------
// Stopping

enum class OwnerGoes { SwitchedOff, TeamSwitchedOff, Destroyed };
void PrintTo(OwnerGoes how, std::ostream* os) {
    // Indexed by the enum's value, so the names must keep the order of the enumerators.
    constexpr const char* names[] = {"switched off", "team switched off", "destroyed"};
    *os << names[static_cast<int>(how)];
}

class OwnerLeaving : public RoutineTest, public ::testing::WithParamInterface<OwnerGoes> {};

TEST_P(OwnerLeaving, StopsTheRoutineWhereItStands) {
    // Needs 6 frames, so after the 2 below the routine is in the middle of its wait when the owner
    // goes.
    host_->startRoutine("Wait", noteAfter(journal_, 0.1f, "after the wait"));
    frames(2);
    switch (GetParam()) {
        case OwnerGoes::SwitchedOff:
            owner().setActive(false);
            break;
        // The owner itself is not touched here; it goes inactive only through its parent.
        case OwnerGoes::TeamSwitchedOff:
            team_->setActive(false);
            break;
        case OwnerGoes::Destroyed:
            scene().destroy(owner());
            break;
    }
    // Destroying takes effect at the end of a frame, so this one lets the owner really go. After
    // it, host_ dangles in the Destroyed case, hence the check that follows.
    frames(1);
    if (GetParam() != OwnerGoes::Destroyed) {
        EXPECT_FALSE(host_->isRoutineRunning("Wait"));
        // Both are switched on again, whichever was off, so that a routine merely held back would
        // get its chance to go on. The 30 frames below are far more than the 4 its wait had left.
        owner().setActive(true);
        team_->setActive(true);
    }
    frames(30);
    EXPECT_TRUE(journal_.empty());
}

INSTANTIATE_TEST_SUITE_P(Routine, OwnerLeaving,
                         ::testing::Values(OwnerGoes::SwitchedOff, OwnerGoes::TeamSwitchedOff,
                                           OwnerGoes::Destroyed));

TEST_F(RoutineTest, StopsByNameAndByHandle) {
    host_->startRoutine("Left", everyFrame(journal_, "left"));
    // Started without a name, so the handle is the only way to stop this one alone.
    const RoutineHandle middle = host_->startRoutine(everyFrame(journal_, "middle"));
    host_->startRoutine("Right", everyFrame(journal_, "right"));
    EXPECT_TRUE(middle);
    frames(1);
    EXPECT_EQ(journal_, (Journal{"left", "middle", "right"}));

    host_->stopRoutine("Left");
    EXPECT_FALSE(host_->isRoutineRunning("Left"));
    EXPECT_TRUE(host_->isRoutineRunning("Right"));
    frames(1);
    host_->stopRoutine(middle);
    frames(1);
    // The second frame adds "middle" and "right", the third only "right". Routines that remain
    // keep resuming in the order they were started.
    EXPECT_EQ(journal_, (Journal{"left", "middle", "right", "middle", "right", "right"}));

    const RoutineHandle finished = host_->startRoutine([]() -> Routine { co_return; }());
    EXPECT_FALSE(finished) << "a routine over in its first step leaves no handle";
}

// Ways for a routine to end itself in the middle of a step: the step runs
// to its next wait and the routine never resumes.
enum class SelfStop {
    SwitchesItsObjectOff,
    StopsItselfByName,
    StopsAllOfItsOwner,
    SwitchesTeamOff
};
void PrintTo(SelfStop how, std::ostream* os) {
    constexpr const char* names[] = {"switches its object off", "stops itself by name",
                                     "stops all of its owner", "switches its team off"};
    *os << names[static_cast<int>(how)];
}

class StoppingFromInside : public RoutineTest, public ::testing::WithParamInterface<SelfStop> {};

TEST_P(StoppingFromInside, FinishesTheStepAndNeverResumes) {
    const SelfStop how = GetParam();
    host_->startRoutine("Self",
                        [](Journal& j, Host& host, GameObject& team, SelfStop how) -> Routine {
                            // Waiting first moves the stop out of the starting call and into the
                            // routines' pass of a later frame.
                            co_await nextFrame();
                            j.push_back("step");
                            switch (how) {
                                case SelfStop::SwitchesItsObjectOff:
                                    host.gameObject().setActive(false);
                                    break;
                                case SelfStop::StopsItselfByName:
                                    host.stopRoutine("Self");
                                    break;
                                case SelfStop::StopsAllOfItsOwner:
                                    host.stopAllRoutines();
                                    break;
                                case SelfStop::SwitchesTeamOff:
                                    team.setActive(false);
                                    break;
                            }
                            // The coroutine is still running when the stop call returns. Its frame
                            // has to stay alive until the next co_await, because destroying a
                            // coroutine that is not suspended is undefined behaviour.
                            j.push_back("rest of the step");
                            co_await nextFrame();
                            j.push_back("resumed");
                        }(journal_, *host_, *team_, how));
    frames(5);
    EXPECT_EQ(journal_, (Journal{"step", "rest of the step"}));
    EXPECT_FALSE(host_->isRoutineRunning("Self"));
}

INSTANTIATE_TEST_SUITE_P(Routine, StoppingFromInside,
                         ::testing::Values(SelfStop::SwitchesItsObjectOff,
                                           SelfStop::StopsItselfByName,
                                           SelfStop::StopsAllOfItsOwner,
                                           SelfStop::SwitchesTeamOff));

TEST_F(RoutineTest, RoutineThatDestroysItsObjectRunsUntilTheFrameEnds) {
    host_->startRoutine([](Journal& j, Scene& s, GameObject& self) -> Routine {
        // This runs inside the starting call, before any frame, and only asks for the removal. The
        // first frame therefore still resumes the routine once before the object goes at its end.
        s.destroy(self);
        co_await nextFrame();
        j.push_back("same frame as the removal");
        co_await nextFrame();
        j.push_back("after the removal");
    }(journal_, scene(), owner()));
    frames(1);  // the removal happens at the end of this frame
    frames(3);
    EXPECT_EQ(journal_, (Journal{"same frame as the removal"}));
}

TEST_F(RoutineTest, RoutineStartedByARoutineRunsItsFirstStepAtOnceAndTheRestLater) {
    host_->startRoutine([](Journal& j, Host& host) -> Routine {
        co_await nextFrame();
        j.push_back("outer starts inner");
        // This start comes in the middle of the routines' pass, so a new routine joins while the
        // running ones are being gone through, and the outer one must still be able to carry on
        // afterwards.
        host.startRoutine([](Journal& j) -> Routine {
            j.push_back("inner 1");
            co_await nextFrame();
            j.push_back("inner 2");
        }(j));
        j.push_back("outer goes on");
        co_await nextFrame();
        j.push_back("outer 3");
    }(journal_, *host_));
    frames(1);
    EXPECT_EQ(journal_, (Journal{"outer starts inner", "inner 1", "outer goes on"}))
        << "started during the routines' pass, the inner one waits for the next frame";
    frames(1);
    // The outer routine was started first, so it also resumes first in the next frame.
    EXPECT_EQ(journal_,
              (Journal{"outer starts inner", "inner 1", "outer goes on", "outer 3", "inner 2"}));
}

// ---------------------------------------------------------------------------
// Errors

enum class Thrown { MissingReference, RuntimeError, NotAnException };

struct ThrowCase {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    Thrown what;
    bool inFirstStep;  // thrown inside the starting call, or on a later frame
};

void PrintTo(const ThrowCase& c, std::ostream* os) {
    *os << c.name;
}

class ThrowingRoutine : public RoutineTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrowingRoutine, IsLoggedWithItsObjectAndStops) {
    const ThrowCase c = GetParam();
    Host& bystander = scene().createObject("Bystander").addComponent<Host>();
    // Runs on another object and must get its note in every frame, which shows that a throwing
    // routine does not end the pass for the others.
    bystander.startRoutine(everyFrame(journal_, "bystander"));
    frames(1);
    journal_.clear();

    const RoutineHandle handle =
        host_->startRoutine("Risky", [](Journal& j, ThrowCase c) -> Routine {
            // Chooses which path meets the exception: the starting call or the pass of the next
            // frame. Neither may let it out into the test.
            if (!c.inFirstStep) co_await nextFrame();
            switch (c.what) {
                case Thrown::MissingReference: {
                    const Ref<GameObject> unset;
                    unset->setActive(false);
                    break;
                }
                case Thrown::RuntimeError:
                    throw std::runtime_error("bad clip");
                case Thrown::NotAnException:
                    // An int does not derive from std::exception, so a handler for that type alone
                    // would miss it.
                    throw 7;
            }
            j.push_back("after the throw");
        }(journal_, c));
    // A throw in the first step ends the routine before startRoutine returns, so the handle is
    // empty; otherwise the routine is still waiting and the handle is set.
    EXPECT_EQ(static_cast<bool>(handle), !c.inFirstStep);
    frames(3);

    // Exactly one error after three frames: the failed routine is not resumed and logged again.
    EXPECT_EQ(engine_.log().errorCount(), 1);
    EXPECT_TRUE(engine_.log().contains("'Owner'"));
    EXPECT_TRUE(engine_.log().contains("routine \"Risky\""));
    EXPECT_FALSE(host_->isRoutineRunning("Risky"));
    EXPECT_EQ(journal_, (Journal{"bystander", "bystander", "bystander"}));
}

INSTANTIATE_TEST_SUITE_P(
    Routine, ThrowingRoutine,
    ::testing::Values(ThrowCase{"MissingReferenceLater", Thrown::MissingReference, false},
                      ThrowCase{"MissingReferenceAtOnce", Thrown::MissingReference, true},
                      ThrowCase{"RuntimeErrorLater", Thrown::RuntimeError, false},
                      ThrowCase{"RuntimeErrorAtOnce", Thrown::RuntimeError, true},
                      ThrowCase{"NotAnExceptionLater", Thrown::NotAnException, false},
                      ThrowCase{"NotAnExceptionAtOnce", Thrown::NotAnException, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndRunsNothing) {
    owner().setActive(false);
    // Calling the lambda only creates the coroutine. Its body must not begin until startRoutine
    // runs it, or "ran" would be noted before the start could be refused.
    const RoutineHandle handle = host_->startRoutine("Fade", [](Journal& j) -> Routine {
        j.push_back("ran");
        co_return;
    }(journal_));
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine_.log().errorCount(), 1);
    EXPECT_TRUE(engine_.log().contains("'Owner'"));
    EXPECT_TRUE(engine_.log().contains("\"Fade\""));
    // The refused start must not be kept and made up for once the object is active.
    owner().setActive(true);
    frames(2);
    EXPECT_TRUE(journal_.empty());
}

}  // namespace
}  // namespace kr::test
