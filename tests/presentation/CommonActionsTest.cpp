// The timed presentation steps: when they act, showing and hiding, the
// animators, materials and colours, and a scene load by name.

#include "presentation/CommonActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/media/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "presentation/PresentationFixture.h"

namespace kr::test {
namespace {

// The trigger leads to no transition, so nothing in this controller uses it up and a test can
// still read it after a frame has run.
std::shared_ptr<const AnimatorController> cheeringController() {
    AnimationClip idle;
    idle.name = "Idle";
    idle.length = 1;
    idle.loop = true;
    return AnimatorControllerBuilder().state("Idle", idle).trigger("Cheer").build();
}

// The clip holds real samples, so a source that starts it is still playing when the test looks a
// frame later.
AudioClipRef beep() {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "Beep";
    clip->samples.assign(22050, 0.5f);
    return clip;
}

// One timed step with a delay of 0 on a scene made for it: `act` starts it,
// `done` tells whether it has acted.
struct TimedCase {
    const char* name;
    // Makes the routine but does not run it; the test passes the result to `start`. The scene
    // already holds the target and the camera when this is called.
    std::function<Routine(CommonActions&, GameObject& target, ObjectList& list)> act;
    // Read twice, before and after the frame, so it must be false for the fresh target and must
    // not change anything.
    std::function<bool(Scene&, GameObject& target)> done;
};

// GoogleTest finds this overload by the type of its argument and prints the case's name instead of
// its raw bytes.
void PrintTo(const TimedCase& c, std::ostream* os) {
    *os << c.name;
}

class TimedStep : public PresentationTest, public ::testing::WithParamInterface<TimedCase> {};

// The target is a kinematic red box with an animator at half speed, a sound
// source at volume 0.3, and a child; its list holds just it.
TEST_P(TimedStep, ActsOnALaterFrameEvenWithoutDelay) {
    // The starting values differ from those the cases wait for: speed 0.5 against 0, volume 0.3
    // against 1, kinematic against released. A step that did nothing would therefore fail.
    GameObject& target = painted("Target");
    target.addComponent<Animator>(cheeringController()).setSpeed(0.5f);
    target.addComponent<Rigidbody>().isKinematic = true;
    target.addComponent<AudioSource>().setVolume(0.3f);
    object("Camera", {0, 0, -10}).addComponent<Camera>();
    // Steps read their list when they act, not when they are called, so it has to live until the
    // frame below has run.
    ObjectList list{target};

    start(GetParam().act(actions, target, list));
    // Checked between the start and the first frame: even a delay of 0 must leave the scene
    // untouched until a later frame.
    EXPECT_FALSE(GetParam().done(scene(), target)) << "acted inside the call";
    frames(1);
    EXPECT_TRUE(GetParam().done(scene(), target));
    EXPECT_EQ(errors(), 0);
}

// Goes through the whole scene, because a spawned copy carries the same name as its source. The
// spawning cases expect the count to go from 1 to 2.
int countNamed(Scene& s, const std::string& name) {
    int n = 0;
    for (const auto& o : s.objects()) n += o->name() == name ? 1 : 0;
    return n;
}

// Reads the body without a null check, so the object must have a Rigidbody.
bool released(GameObject& o) {
    return !o.getComponent<Rigidbody>()->isKinematic;
}

// Each row holds a name, the call with a delay of 0, and the change that proves it acted. For
// steps that go on over time, the check looks at the first visible effect, not at the finished
// result.
const TimedCase kTimedCases[] = {
    {"Visibility",
     [](CommonActions& a, GameObject&, ObjectList& l) { return a.Visibility(false, 0, l); },
     [](Scene&, GameObject& t) { return !t.activeSelf(); }},
    {"VisibilityInSlices",
     [](CommonActions& a, GameObject&, ObjectList& l) { return a.Visibility(false, 0, 1, l); },
     [](Scene&, GameObject& t) { return !t.activeSelf(); }},
    {"AnimatorAction",
     [](CommonActions& a, GameObject&, ObjectList& l) { return a.AnimatorAction("Stop", 0, l); },
     [](Scene&, GameObject& t) { return t.getComponent<Animator>()->speed() == 0; }},
    {"Animate",
     [](CommonActions& a, GameObject&, ObjectList& l) { return a.Animate("Cheer", 0, l); },
     [](Scene&, GameObject& t) { return t.getComponent<Animator>()->isTriggerSet("Cheer"); }},
    {"ColorChange",
     [](CommonActions& a, GameObject&, ObjectList& l) {
         return a.ColorChange(Color::black(), 0, l);
     },
     [](Scene&, GameObject& t) { return drawn(t).color == Color::black(); }},
    {"SetMaterial",
     [](CommonActions& a, GameObject&, ObjectList& l) {
         return a.SetMaterial(Material::make("Gold", {1, 0.8f, 0, 1}), 0, l);
     },
     [](Scene&, GameObject& t) { return drawn(t).name == "Gold"; }},
    {"RigidbodyActivator",
     [](CommonActions& a, GameObject&, ObjectList& l) { return a.RigidbodyActivator(0, 1, l); },
     [](Scene&, GameObject& t) { return released(t); }},
    {"RigidbodyActivatorLinear",
     [](CommonActions& a, GameObject&, ObjectList& l) {
         return a.RigidbodyActivatorLinear(0, 1, 0, l);
     },
     [](Scene&, GameObject& t) { return released(t); }},
    {"RigidbodyActivatorAcc",
     [](CommonActions& a, GameObject&, ObjectList& l) {
         return a.RigidbodyActivatorAcc(0, 1, 0, l);
     },
     [](Scene&, GameObject& t) { return released(t); }},
    {"AudioPlay",
     [](CommonActions& a, GameObject& t, ObjectList&) {
         return a.AudioPlay(t.getComponent<AudioSource>(), beep(), 0.5f, 0);
     },
     [](Scene&, GameObject& t) { return t.getComponent<AudioSource>()->isPlaying(); }},
    {"AudioFadeOut",
     [](CommonActions& a, GameObject& t, ObjectList&) {
         // The source began at 0.3 and must read exactly 1 on the first acting frame, so the fade
         // starts from full volume and not from the volume the source had.
         return a.AudioFadeOut(t.getComponent<AudioSource>(), 1, 0);
     },
     [](Scene&, GameObject& t) { return t.getComponent<AudioSource>()->volume() == 1; }},
    {"FadeObjectLinear",
     [](CommonActions& a, GameObject&, ObjectList& l) {
         // Only the switch of the drawn material to fade mode is checked; after one frame of a 1 s
         // fade the colour has barely changed.
         return a.FadeObjectLinear(false, 1, 0, l);
     },
     [](Scene&, GameObject& t) { return drawn(t).mode == RenderingMode::Fade; }},
    {"FadeObjectOneByOne",
     [](CommonActions& a, GameObject&, ObjectList& l) {
         return a.FadeObjectOneByOne(false, 1, 0, l);
     },
     [](Scene&, GameObject& t) { return drawn(t).mode == RenderingMode::Fade; }},
    {"arrowIndicator",
     [](CommonActions& a, GameObject& t, ObjectList&) {
         // The target serves as all three objects, so the copy is recognised by a second object
         // named "Target".
         return a.arrowIndicator(t, t, t, 0, 1, 0);
     },
     [](Scene& s, GameObject&) { return countNamed(s, "Target") == 2; }},
    {"SpawnToCameraFront",
     [](CommonActions& a, GameObject& t, ObjectList&) {
         return a.SpawnToCameraFront(t.scene().find("Camera")->getComponent<Camera>(), t, 0, "");
     },
     [](Scene& s, GameObject&) { return countNamed(s, "Target") == 2; }},
    {"SetTransform",
     [](CommonActions& a, GameObject& t, ObjectList& l) {
         // The camera stands at z = -10, so finding that z on the target shows that the position
         // was taken over.
         return a.SetTransform(0, "world", *t.scene().find("Camera"), "world", l);
     },
     [](Scene&, GameObject& t) { return t.transform().position().z == -10; }},
    {"SetScale",
     [](CommonActions& a, GameObject& t, ObjectList& l) {
         // Set before the step is made, so the scale to copy is 3 and differs from the target's
         // own. The check looks at x alone, the axis named in the call.
         t.scene().find("Camera")->transform().setLocalScale({3, 3, 3});
         return a.SetScale(0, "x", *t.scene().find("Camera"), "x", l);
     },
     [](Scene&, GameObject& t) { return t.transform().localScale().x == 3; }},
};

// The case names become part of the test names, so they have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(CommonActions, TimedStep, ::testing::ValuesIn(kTimedCases),
                         [](const auto& info) { return std::string(info.param.name); });

using CommonActionsTest = PresentationTest;

TEST_F(CommonActionsTest, DelayCountsGameTimeAndAPauseHoldsIt) {
    GameObject& flag = object("Flag");
    const ObjectList list{flag};
    start(actions.Visibility(false, 0.5f, list));
    // The step has already started, so the pause falls within its delay. The 120 frames that
    // follow are far more than the delay needs, yet none of them may count.
    engine_.time().setTimeScale(0);
    frames(120);
    EXPECT_TRUE(flag.activeSelf()) << "paused";
    engine_.time().setTimeScale(1);
    // A delay of 0.5 s takes 30 frames: after 29 the flag still shows, and the 30th hides it.
    frames(29);
    EXPECT_TRUE(flag.activeSelf());
    frames(1);
    EXPECT_FALSE(flag.activeSelf());
}

TEST_F(CommonActionsTest, ListsAreReadWhenTheStepActs) {
    GameObject& a = object("A");
    GameObject& b = object("B");
    ObjectList list{a};
    // The step refers to the caller's list instead of copying it, so later additions count and the
    // list must outlive the step. The delay of 0.1 s ends on the sixth frame.
    start(actions.Visibility(false, 0.1f, list));
    list.push_back(b);
    frames(6);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf()) << "added after the call, before the step acted";
}

TEST_F(CommonActionsTest, VisibilityOfListsSwitchesEveryObjectListByList) {
    GameObject& a = object("A");
    GameObject& b = object("B");
    GameObject& c = object("C");
    a.setActive(false);
    c.setActive(false);
    // The empty list in the middle must not end the walk before C, and B is already active, so
    // switching it on again must do no harm.
    const ObjectLists lists{{a, b}, {}, {c}};
    start(actions.Visibility(true, 0, lists));
    frames(1);
    EXPECT_TRUE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    EXPECT_TRUE(c.activeSelf());
}

// Four objects over 2 s: a slice of 0.5 s, 30 frames, each.
TEST_F(CommonActionsTest, VisibilityInSlicesSwitchesOneObjectEachSlice) {
    ObjectList list;
    for (const char* name : {"A", "B", "C", "D"}) list.emplace_back(object(name));
    start(actions.Visibility(false, 0.25f, 2, list));
    // The delay of 0.25 s takes 15 frames. With 14 run here, frame 1 of the loop below is the one
    // on which the step first acts.
    frames(14);  // the delay ends on the next frame
    auto hidden = [&] {
        int n = 0;
        for (const auto& o : list) n += o->activeSelf() ? 0 : 1;
        return n;
    };
    EXPECT_EQ(hidden(), 0);
    // The index is the number of objects hidden, from 0 to 4, and the value is the first frame
    // with that number. It stays at -1 if the number was never seen, which the checks below would
    // catch.
    std::vector<int> firstFrameWith(5, -1);
    for (int f = 1; f <= 130; ++f) {
        frames(1);
        if (firstFrameWith[hidden()] < 0) firstFrameWith[hidden()] = f;
    }
    EXPECT_EQ(firstFrameWith[1], 1) << "the first at once after the delay";
    // The changes are due at frames 31, 61 and 91. One frame either way is allowed because adding
    // up frame times can round across a slice's end. The 130 frames leave room after the last.
    for (int k = 2; k <= 4; ++k) EXPECT_NEAR(firstFrameWith[k], 1 + 30 * (k - 1), 1) << k;
}

TEST_F(CommonActionsTest, VisibilityInSlicesKeepsSwitchingAnObjectThroughItsSlice) {
    GameObject& a = object("A");
    // Two objects share 1 s, so A's slice lasts 0.5 s, or 30 frames.
    const ObjectList list{a, object("B")};
    start(actions.Visibility(false, 0, 1, list));
    frames(10);
    // After 10 frames A's slice is still running, so the step must hide it again on the next one.
    a.setActive(true);
    frames(1);
    EXPECT_FALSE(a.activeSelf()) << "switched again inside its slice";
    // This brings the count to 36 frames, past the 30 of A's slice. The step is now busy with B
    // and must leave A alone.
    frames(25);
    a.setActive(true);
    frames(1);
    EXPECT_TRUE(a.activeSelf()) << "its slice is over";
}

TEST_F(CommonActionsTest, VisibilityInSlicesOfNoTimeSwitchesNothing) {
    for (float duration : {0.0f, -1.0f}) {
        GameObject& a = object("A");
        const ObjectList list{a};
        start(actions.Visibility(false, 0, duration, list));
        frames(3);
        EXPECT_TRUE(a.activeSelf()) << duration;
        // The routine must also have ended, since the list it refers to is gone after this pass of
        // the loop.
        EXPECT_EQ(scene().routines().runningCount(), 0u);
    }
}

struct AnimatorCase {
    const char* action;
    // Chooses the overload: true passes a list of lists, false a single list.
    bool lists;
    float speed;   // both animators' speed after, from 0.5
    int playback;  // animators in playback mode after, from one of two
};

void PrintTo(const AnimatorCase& c, std::ostream* os) {
    *os << '"' << c.action << "\" on " << (c.lists ? "lists" : "a list");
}

class AnimatorActionTest : public PresentationTest,
                           public ::testing::WithParamInterface<AnimatorCase> {};

TEST_P(AnimatorActionTest, OnlyTheFourWordsActAndEachListFormOnItsOwnSetting) {
    const AnimatorCase c = GetParam();
    Animator& playing = object("Playing").addComponent<Animator>(cheeringController());
    Animator& still = object("Still").addComponent<Animator>(cheeringController());
    // One animator starts in playback and one does not, so the count tells three outcomes apart: 1
    // is untouched, 2 is all switched on and 0 is all switched off.
    playing.startPlayback();
    // Half speed is neither the 1 that "Play" sets nor the 0 that "Stop" sets, so a speed left
    // alone can be recognised.
    for (Animator* a : {&playing, &still}) a->setSpeed(0.5f);
    const ObjectList list{playing.gameObject(), still.gameObject()};
    const ObjectLists lists{{playing.gameObject()}, {still.gameObject()}};
    start(c.lists ? actions.AnimatorAction(c.action, 0, lists)
                  : actions.AnimatorAction(c.action, 0, list));
    frames(1);
    EXPECT_EQ(playing.speed(), c.speed);
    EXPECT_EQ(still.speed(), c.speed);
    EXPECT_EQ((playing.inPlayback() ? 1 : 0) + (still.inPlayback() ? 1 : 0), c.playback);
}

// On a single list the words change the speed and leave playback at 1. On lists they change
// playback and leave the speed at 0.5. Only the two spellings of each word act; "PLAY", "STOP",
// "Pause" and the empty word change nothing.
INSTANTIATE_TEST_SUITE_P(
    CommonActions, AnimatorActionTest,
    ::testing::Values(AnimatorCase{"Play", false, 1, 1}, AnimatorCase{"play", false, 1, 1},
                      AnimatorCase{"Stop", false, 0, 1}, AnimatorCase{"stop", false, 0, 1},
                      AnimatorCase{"PLAY", false, 0.5f, 1}, AnimatorCase{"Pause", false, 0.5f, 1},
                      AnimatorCase{"Play", true, 0.5f, 2}, AnimatorCase{"play", true, 0.5f, 2},
                      AnimatorCase{"Stop", true, 0.5f, 0}, AnimatorCase{"stop", true, 0.5f, 0},
                      AnimatorCase{"STOP", true, 0.5f, 1}, AnimatorCase{"", true, 0.5f, 1}));

TEST_F(CommonActionsTest, AnimateSetsTheTriggerOnEveryListedAnimator) {
    Animator& a = object("A").addComponent<Animator>(cheeringController());
    Animator& b = object("B").addComponent<Animator>(cheeringController());
    // Each animator sits in a list of its own, so a walk that stopped after the first list would
    // miss B.
    const ObjectLists lists{{a.gameObject()}, {b.gameObject()}};
    start(actions.Animate("Cheer", 0, lists));
    frames(1);
    EXPECT_TRUE(a.isTriggerSet("Cheer"));
    EXPECT_TRUE(b.isTriggerSet("Cheer"));
}

TEST_F(CommonActionsTest, MaterialStepsPutTheAssetOnEveryRenderer) {
    GameObject& a = painted("A");
    GameObject& b = painted("B");
    const ObjectList list{a};
    const ObjectLists lists{{b}};
    const auto gold = Material::make("Gold", {1, 0.8f, 0, 1});
    const auto silver = Material::make("Silver", {0.8f, 0.8f, 0.8f, 1});
    // Both steps wait at the same time and act on the same frame, each on its own object.
    start(actions.SetMaterial(gold, 0, list));
    start(actions.MaterialChange(silver, 0, lists));
    frames(1);
    // Compares pointers, not colours: the renderer must share the very asset passed in, not a copy
    // of it.
    EXPECT_EQ(a.getComponent<Renderer>()->sharedMaterial(), gold);
    EXPECT_EQ(b.getComponent<Renderer>()->sharedMaterial(), silver);
}

TEST_F(CommonActionsTest, MaterialStepReplacesTheFirstMaterialAndItsFadedInstance) {
    const auto skin = Material::make("Skin", {0.8f, 0.6f, 0.4f, 1});
    GameObject& figure = object("Figure");
    auto& renderer = figure.addComponent<SkinnedMeshRenderer>(
        Mesh::named("Figure"), std::vector{Material::make("Jersey", Color::red()), skin});
    // Changing the material through the renderer gives the first slot an instance of its own. That
    // instance would hide the new asset if the step replaced only the shared material.
    renderer.material(0).color.a = 0.3f;
    const auto gold = Material::make("Gold", {1, 0.8f, 0, 1});
    const ObjectList list{figure};
    start(actions.SetMaterial(gold, 0, list));
    frames(1);
    EXPECT_EQ(renderer.drawnMaterial(0), gold.get());
    // The second slot must still draw the skin asset, because the step replaces the first slot
    // only.
    EXPECT_EQ(renderer.drawnMaterial(1), skin.get());
}

TEST_F(CommonActionsTest, ColorChangeRepaintsOnlyTheObjectsOwnInstance) {
    const auto shared = Material::make("Team", Color::red());
    GameObject& a = object("A");
    a.addComponent<Renderer>(shared);
    GameObject& b = object("B");
    b.addComponent<Renderer>(shared);
    // Only A is listed. B uses the same asset, so painting the asset itself instead of A's
    // instance would show on B.
    const ObjectLists lists{{a}};
    start(actions.ColorChange({0, 0, 1, 1}, 0, lists));
    frames(1);
    EXPECT_EQ(drawn(a).color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(drawn(b).color, Color::red()) << "the asset is shared";
    EXPECT_EQ(shared->color, Color::red());
}

TEST_F(CommonActionsTest, ObjectWithoutTheComponentEndsTheStepThereWithAnError) {
    GameObject& a = painted("A");
    GameObject& bare = object("Bare");
    GameObject& c = painted("C");
    // The object without a renderer stands in the middle, so the test sees both sides of the
    // failure: A keeps its new colour, nothing is undone, and C is never reached.
    const ObjectList list{a, bare, c};
    start(actions.ColorChange(Color::black(), 0, list));
    frames(1);
    EXPECT_EQ(drawn(a).color, Color::black());
    EXPECT_EQ(drawn(c).color, Color::red()) << "left as it was";
    EXPECT_EQ(errors(), 1);
    EXPECT_TRUE(engine_.log().contains("'Bare' has no"));
}

TEST_F(CommonActionsTest, EmptyListsWaitAndChangeNothing) {
    const ObjectList none;
    // The outer list is not empty but its lists are, so both levels of emptiness are covered.
    const ObjectLists noLists{{}, {}};
    start(actions.ColorChange(Color::black(), 0, none));
    start(actions.FadeObjectOneByOne(false, 1, 0, none));
    start(actions.RigidbodyActivatorLinear(0, 1, 1, none));
    start(actions.Visibility(false, 0, noLists));
    frames(3);
    EXPECT_EQ(errors(), 0);
    // Three frames are far less than the 1 s given to the fade, so with nothing to fade its
    // routine ends without waiting for that time.
    EXPECT_EQ(scene().routines().runningCount(), 0u);
}

TEST_F(CommonActionsTest, LevelChangeLoadsTheSceneNamedAtTheEndOfTheFrame) {
    engine_.scenes().registerScene(2, "Match", [](Scene& s) { s.createObject("Court"); });
    // Called directly and not through `start`. It only asks for the change: the old scene is still
    // current on the next line and is replaced when the frame ends.
    actions.LevelChange("Match");
    EXPECT_EQ(engine_.scene()->name(), "Test");
    frames(1);
    EXPECT_EQ(engine_.scene()->name(), "Match");
    // An unknown name is logged, and the scene already loaded stays current.
    CommonActions(engine_).LevelChange("Nowhere");
    frames(1);
    EXPECT_EQ(engine_.scene()->name(), "Match");
    EXPECT_TRUE(engine_.log().contains("no scene named \"Nowhere\""));
}

}  // namespace
}  // namespace kr::test
