/*
 * Checks when clip events fire and who hears them. Figures play a single state or a blend, and a
 * Listener on the same object records the operations it was asked to hear, by name and in order.
 * The tests vary the frame length, the time scale and the clip's looping, and look at events
 * without a receiver or that hide their own object.
 */
#include "platform/animation/AnimatorFixture.h"

namespace kr::test {
namespace {

// A 1 s loop with events at its start, a quarter in and its very end.
AnimationClip markedLoop() {
    AnimationClip c = clip("Loop", 1.0f, true);
    // Listed out of time order on purpose, so the tests show that firing follows the times and not
    // the list.
    c.events = {{1.0f, "AtEnd"}, {0.25f, "Quarter"}, {0, "AtStart"}};
    return c;
}

std::shared_ptr<const AnimatorController> single(AnimationClip c) {
    return AnimatorControllerBuilder().state("Only", std::move(c)).build();
}

class AnimatorEvents : public AnimatorFixture {
protected:
    Listener& listenerOn(Animator& a, std::vector<std::string> operations) {
        return a.gameObject().addComponent<Listener>(operations);
    }
};

// In 2.5 s the start is passed at 0, 1 and 2 s, the quarter at 0.25, 1.25 and 2.25 s, and the end
// at 1 and 2 s. The counts stay the same with frames of 1.25 s, which are longer than the loop
// itself.
TEST_F(AnimatorEvents, EachFiresOncePerPassWhateverTheFrameLength) {
    struct Case {
        float frame;
        int frames;  // 2.5 s in all
    };
    for (const Case& c : {Case{1.0f / 60.0f, 150}, Case{0.1f, 25}, Case{0.5f, 5}, Case{1.25f, 2}}) {
        SCOPED_TRACE(testing::Message() << "frames of " << c.frame << " s");
        Animator& a = figure(single(markedLoop()));
        Listener& l = listenerOn(a, {"AtStart", "Quarter", "AtEnd"});
        for (int i = 0; i < c.frames; ++i) engine.frame(c.frame);
        a.gameObject().setActive(false);   // out of the way of the next case
        EXPECT_EQ(l.count("AtStart"), 3);  // entry, then each time round
        EXPECT_EQ(l.count("Quarter"), 3);
        EXPECT_EQ(l.count("AtEnd"), 2);
    }
}

TEST_F(AnimatorEvents, FireInTimeOrderWithinAFrame) {
    Animator& a = figure(single(markedLoop()));
    Listener& l = listenerOn(a, {"AtStart", "Quarter", "AtEnd"});
    // One frame of 1.1 s passes 0, 0.25 and 1.0, then wraps and passes the start again. The end of
    // a round comes before the start of the next.
    frames(1, 1.1f);
    EXPECT_EQ(l.heard, (std::vector<std::string>{"AtStart", "Quarter", "AtEnd", "AtStart"}));
}

// No game time passes, yet entering the state fires the event at 0. Five frames without progress
// must not repeat it.
TEST_F(AnimatorEvents, EventAtZeroFiresOnEntryEvenWhilePaused) {
    engine.time().setTimeScale(0);
    Animator& a = figure(single(markedLoop()));
    Listener& l = listenerOn(a, {"AtStart", "Quarter", "AtEnd"});
    frames(5);
    EXPECT_EQ(l.heard, std::vector<std::string>{"AtStart"});
}

TEST_F(AnimatorEvents, ClipThatHoldsItsLastPoseFiresItsEndOnce) {
    Animator& a = figure(
        single(withEvent(withEvent(clip("Hold", 0.5f), 0.5f, "HoldSeccess"), 0, "SetForHold")));
    Listener& l = listenerOn(a, {"SetForHold", "HoldSeccess"});
    // Runs for 2 s, far past the clip's 0.5 s, so an end that fired again while the pose is held
    // would show.
    frames(120);
    EXPECT_EQ(l.heard, (std::vector<std::string>{"SetForHold", "HoldSeccess"}));
}

TEST_F(AnimatorEvents, EventWithNoReceiverIsLoggedAndTheFrameGoesOn) {
    Animator& a = figure(
        single(withEvent(withEvent(clip("Hold", 1.0f), 0.1f, "Nobody"), 0.1f, "HoldSeccess")));
    Listener& l = listenerOn(a, {"HoldSeccess"});
    // 12 frames make 0.2 s and pass both events at 0.1 s. The one without a receiver comes first
    // and must not stop the second.
    frames(12);
    EXPECT_TRUE(engine.log().contains("no receiver for \"Nobody\""));
    EXPECT_EQ(l.count("HoldSeccess"), 1);
    frames(1);
    EXPECT_GT(a.normalizedTime(), 0.2);
}

// Hides its object when the clip says so.
class Hider : public Behaviour {
public:
    explicit Hider(GameObject& owner) : Behaviour(owner) {
        defineOperation("Hide", [this] { gameObject().setActive(false); });
    }
};

// Both events share one time and are sent in list order, so "Hide" comes first and "Heard" must be
// dropped. The clip would have moved the object 1 m in this frame, and that step is dropped too.
TEST_F(AnimatorEvents, EventThatHidesTheObjectEndsItsAnimationStep) {
    AnimationClip c = clip("Vanish", 1.0f, false, {0, 0, 4.0f});
    c.events = {{0.1f, "Hide"}, {0.1f, "Heard"}};
    Animator& a = figure(single(c));
    a.gameObject().addComponent<Hider>();
    Listener& l = listenerOn(a, {"Heard"});
    frames(1, 0.25f);
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_TRUE(l.heard.empty());
    EXPECT_EQ(engine.log().errorCount(), 0) << "the rest is not sent to a hidden object";
    EXPECT_EQ(a.transform().position(), Vector3{}) << "a hidden object is not moved";
}

TEST_F(AnimatorEvents, BlendFiresTheEventsOfItsHeaviestClip) {
    BlendSpace2D walk{"Side Walk",
                      "Walk",
                      {{withEvent(clip("Idle", 1.0f, true), 0.5f, "Breathe"), 0, 0},
                       {withEvent(clip("Walk", 1.0f, true), 0.5f, "Step"), 0, 1}}};
    Animator& a = figure(AnimatorControllerBuilder().state("Move", walk).build());
    Listener& l = listenerOn(a, {"Breathe", "Step"});
    // Gives the walk a weight of 0.75 and the idle 0.25. Four frames pass the middle of the round
    // once, and the lighter clip's "Breathe" stays silent.
    a.setFloat("Walk", 0.75f);
    frames(4, 0.25f);
    EXPECT_EQ(l.heard, std::vector<std::string>{"Step"});
}

}  // namespace
}  // namespace kr::test
