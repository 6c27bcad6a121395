/*
 * Checks where the animation step falls in the engine's frame and which animators take part in it.
 * Recorder writes the phases and a clip event into a journal, while Spawner adds an animator from
 * inside the step. Clip events reach both through operations they define by name on the animator's
 * own object. The remaining tests disable or destroy an animator and read its state or the
 * system's size afterwards.
 */
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/AnimatorFixture.h"

namespace kr::test {
namespace {

using Journal = std::vector<std::string>;

// Writes its update, late update, each frame's routine step and the clip
// event "Mark" into one journal.
class Recorder : public Behaviour {
public:
    Recorder(GameObject& owner, Journal& journal) : Behaviour(owner), journal_(journal) {
        // The clip's event finds this operation by its name, so the string must match the one
        // given to withEvent.
        defineOperation("Mark", [this] { journal_.push_back("event"); });
    }
    void onBegin() override { startRoutine(everyFrame()); }
    void onUpdate() override { journal_.push_back("update"); }
    void onLateUpdate() override { journal_.push_back("late update"); }

private:
    Routine everyFrame() {
        for (;;) {
            // Waiting before writing means that the routine's line comes from the routine phase of
            // a later resume, not from the call that started it.
            co_await nextFrame();
            journal_.push_back("routine");
        }
    }
    Journal& journal_;
};

class AnimationPhase : public AnimatorFixture {};

TEST_F(AnimationPhase, RunsAfterRoutinesAndBeforeLateUpdate) {
    Journal journal;
    // A 0.25 s loop marked halfway: each 0.25 s frame passes one mark.
    Animator& a = figure(AnimatorControllerBuilder()
                             .state("Loop", withEvent(clip("Loop", 0.25f, true), 0.125f, "Mark"))
                             .build());
    a.gameObject().addComponent<Recorder>(journal);
    frames(3, 0.25f);
    // Looks at the last four lines, one whole frame, so the way the first frame sets things up
    // does not matter.
    const Journal lastFrame(journal.end() - 4, journal.end());
    EXPECT_EQ(lastFrame, (Journal{"update", "routine", "event", "late update"}));
}

// Makes a marked figure when its own clip says so.
class Spawner : public Behaviour {
public:
    explicit Spawner(GameObject& owner) : Behaviour(owner) {
        // Runs in the middle of the animation step, so the scene gains an animator while the
        // others are being stepped.
        defineOperation("Spawn", [this] {
            GameObject& child = gameObject().scene().createObject("Spawned");
            child.addComponent<Animator>(
                AnimatorControllerBuilder()
                    .state("Born", withEvent(clip("Born", 1.0f), 0, "Born"))
                    .build());
            born = &child.addComponent<Listener>(std::vector<std::string>{"Born"});
        });
    }
    // Null until the "Spawn" event has fired, which the test checks before following it.
    Listener* born = nullptr;
};

// Both events sit at time 0 and fire on entry. "Spawn" therefore fires in frame 1, but "Born" has
// to wait for frame 2, because the new animator is not stepped in the frame that made it.
TEST_F(AnimationPhase, AnimatorsMadeDuringThePassWaitForTheNextFrame) {
    Animator& a = figure(AnimatorControllerBuilder()
                             .state("Spawn", withEvent(clip("Spawn", 1.0f), 0, "Spawn"))
                             .build());
    auto& spawner = a.gameObject().addComponent<Spawner>();
    frames(1);
    ASSERT_NE(spawner.born, nullptr);
    EXPECT_EQ(spawner.born->count("Born"), 0);
    frames(1);
    EXPECT_EQ(spawner.born->count("Born"), 1);
}

// Disabling drops the current state at once: the animator reads "Idle" at time 0 although the
// trigger had sent it to "Cel". Once enabled, 30 frames make 0.5 s, half of the 1 s idle clip. Had
// it stayed in the 2 s "Cel", the result would be 0.25.
TEST_F(AnimationPhase, DisabledAnimatorHoldsAndStartsOverWhenEnabled) {
    Animator& a = figure(AnimatorControllerBuilder()
                             .state("Idle", clip("Idle", 1.0f, true))
                             .state("Cel", clip("Cel", 2.0f, true))
                             .onTrigger("Cel", "Cel")
                             .build());
    a.setTrigger("Cel");
    frames(30);
    a.setEnabled(false);
    frames(30);
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_EQ(a.normalizedTime(), 0.0);
    a.setEnabled(true);
    frames(30);
    EXPECT_NEAR(a.normalizedTime(), 0.5, 1e-4);
}

TEST_F(AnimationPhase, RemovedFigureLeavesThePass) {
    Animator& kept =
        figure(AnimatorControllerBuilder().state("Loop", clip("Loop", 1.0f, true)).build(), "Kept");
    Animator& gone =
        figure(AnimatorControllerBuilder().state("Loop", clip("Loop", 1.0f, true)).build(), "Gone");
    // Taken with both figures present, so the later count must be exactly one lower.
    const std::size_t before = engine.animation().size();
    frames(1);
    scene().destroy(gone.gameObject());
    frames(2);
    EXPECT_EQ(engine.animation().size(), before - 1);
    // The kept figure was stepped once in each of the three frames, with none skipped or doubled
    // by the removal.
    EXPECT_NEAR(kept.normalizedTime(), 3.0 / 60.0, 1e-6);
}

}  // namespace
}  // namespace kr::test
