/*
 * Checks that a table of replacement clips, laid over a base controller, changes what a state
 * plays without changing the state machine. The fixture builds one table over the raider's
 * controller; a test gives it to one or more figures, swaps clips by the base clip's name, then
 * fires triggers and steps frames to see which clip is entered. The table stays shared with the
 * animators after they are set up, so a later set reaches them, but only when a state is next
 * entered.
 */
#include "platform/animation/AnimatorFixture.h"

namespace kr::test {
namespace {

// The raider's controller: walking, a hand touch and a kick that return to
// walking, and a fall; "Hand", "Kick" and "Fall" are the swappable slots.
std::shared_ptr<const AnimatorController> raider() {
    BlendSpace2D walk{
        "Side Walk",
        "Walk",
        {{clip("Idle", 1.0f, true), 0, 0}, {clip("Walk", 1.0f, true, {0, 0, 1}), 0, 1}}};
    return AnimatorControllerBuilder()
        .state("Move", walk)
        .state("Hand", withEvent(clip("Hand", 0.5f), 0, "HandStarted"))
        .exitTo("Move")
        .state("Leg", clip("Kick", 0.5f))
        .exitTo("Move")
        .state("Fall", clip("Fall", 1.0f))
        .onTrigger("Hand", "Hand")
        .onTrigger("Leg", "Leg")
        .onTrigger("Fall", "Fall")
        .onTrigger("Idle", "Move")
        .build();
}

class AnimatorOverride : public AnimatorFixture {
protected:
    std::shared_ptr<AnimatorOverrideController> table =
        std::make_shared<AnimatorOverrideController>(raider());
};

TEST_F(AnimatorOverride, RunsTheBaseStateMachine) {
    Animator& a = figure(table);
    EXPECT_EQ(a.controller(), table->base());
    EXPECT_EQ(a.currentStateName(), "Move");
    a.setTrigger("Leg");
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Leg");
}

TEST_F(AnimatorOverride, SwappedSlotPlaysFromTheNextEntryOn) {
    Animator& a = figure(table);
    auto& listener = a.gameObject().addComponent<Listener>(
        std::vector<std::string>{"HandStarted", "LeftHandStarted"});
    a.setTrigger("Hand");
    frames(1);
    ASSERT_EQ(a.currentClip()->name, "Hand");

    ASSERT_TRUE(table->set(
        "Hand", withEvent(clip("Left Hand", 1.0f, false, {-1, 0, 0}), 0, "LeftHandStarted")));
    EXPECT_EQ(a.currentClip()->name, "Hand") << "the clip already playing plays out";
    // With the entry frame this makes 31 steps, about 0.517 s, just past the old clip's 0.5 s, so
    // the state has left for "Move".
    frames(30);
    ASSERT_EQ(a.currentStateName(), "Move");

    a.setTrigger("Hand");
    frames(1);
    EXPECT_EQ(a.currentClip()->name, "Left Hand");
    EXPECT_LT(a.deltaPosition().x, 0.0f) << "the replacement's root motion";
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"HandStarted", "LeftHandStarted"}));
    // Now 41 steps, about 0.68 s, have played: beyond the base clip's 0.5 s but short of the
    // replacement's 1 s. Had the base length still counted, the state would be "Move".
    frames(40);
    EXPECT_EQ(a.currentStateName(), "Hand") << "the replacement's length: 1 s";
}

TEST_F(AnimatorOverride, SlotsAreTheBaseClipsNames) {
    EXPECT_TRUE(table->set("Kick", clip("Left Kick", 0.5f)));
    EXPECT_TRUE(table->set("Walk", clip("Jog", 1.0f, true)));  // inside a blend too
    EXPECT_FALSE(table->set("Punch", clip("Punch", 0.5f)));
    EXPECT_EQ(table->replacement("Punch"), nullptr);
    table->clear("Kick");
    EXPECT_EQ(table->replacement("Kick"), nullptr);
    EXPECT_EQ(table->replacement("Walk")->name, "Jog");
}

TEST_F(AnimatorOverride, OneTableServesEveryAnimatorThatRunsIt) {
    Animator& first = figure(table, "First");
    Animator& second = figure(table, "Second");
    // The swap comes after both figures exist and before either enters "Fall", so both pick it up
    // from the one table.
    table->set("Fall", clip("Fall Back", 2.0f));
    first.setTrigger("Fall");
    second.setTrigger("Fall");
    frames(1);
    EXPECT_EQ(first.currentClip()->name, "Fall Back");
    EXPECT_EQ(second.currentClip()->name, "Fall Back");
}

TEST_F(AnimatorOverride, GivingTheTableReplacesThePlainController) {
    Animator& a = figure(raider());
    a.setTrigger("Fall");
    frames(1);
    // The figure still runs the plain controller here, so this swap reaches it only through
    // setController below.
    table->set("Fall", clip("Fall Back", 2.0f));
    a.setController(table);
    EXPECT_EQ(a.currentStateName(), "Move") << "a new controller starts in its default state";
    a.setTrigger("Fall");
    frames(1);
    EXPECT_EQ(a.currentClip()->name, "Fall Back");
}

}  // namespace
}  // namespace kr::test
