// Placement copied from one object onto others by mode and axis texts, and
// objects attached to parents and detached, keeping where they stand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "presentation/PresentationFixture.h"

namespace kr::test {
namespace {

// Allowed difference per component. A world value passes through the parent's turn on its way into
// a local one and back, so float rounding rules out an exact match.
constexpr float kMetres = 1e-4f;

void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kMetres);
    EXPECT_NEAR(actual.y, expected.y, kMetres);
    EXPECT_NEAR(actual.z, expected.z, kMetres);
}

// How far apart two rotations turn the three axes, as a length.
float rotationGap(const Quaternion& a, const Quaternion& b) {
    float worst = 0;
    // Turned axes are compared instead of quaternion components because q and -q are the same
    // rotation and turn each axis alike. The gap is close to the angle in radians: two yaws one
    // degree apart give about 0.017, and the tests' limit of 1e-4 is about 0.006 degrees.
    for (Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()})
        worst = std::max(worst, (a * axis - b * axis).length());
    return worst;
}

// A source under a turned "Rig", and two targets under a turned, moved "Bench".
class TransformCopyTest : public PresentationTest {
protected:
    // Both parents are turned and moved so that a local value never passes for a world one: the
    // source's local yaw of 30 degrees, for example, is a world yaw of 120 under the Rig's 90. The
    // scales (2, 3, 4) and (5, 6, 7) share no number, so a copied axis can be told from one left
    // alone.
    void SetUp() override {
        PresentationTest::SetUp();
        GameObject& rig = object("Rig", {10, 0, 0});
        rig.transform().setEulerAngles({0, 90, 0});
        source_ = &scene().createObject("Source", &rig);
        source_->transform().setLocalPosition({1, 2, 3});
        source_->transform().setLocalEulerAngles({0, 30, 0});
        source_->transform().setLocalScale({2, 3, 4});
        GameObject& bench = object("Bench", {0, 0, 5});
        bench.transform().setEulerAngles({0, -45, 0});
        for (const char* name : {"T1", "T2"}) {
            // The targets get a scale but no position or turn, so they begin at the Bench's local
            // origin. The unknown-mode test relies on that.
            GameObject& t = scene().createObject(name, &bench);
            t.transform().setLocalScale({5, 6, 7});
            targets_.emplace_back(t);
        }
    }
    Transform& source() { return source_->transform(); }
    Transform& target(std::size_t i) { return targets_[i]->transform(); }

    GameObject* source_ = nullptr;
    // T1 is at index 0 and T2 at index 1; the tests address them by these indexes.
    ObjectList targets_;
};

// The values index the name array in PrintTo below, so a new kind needs its name at the same place
// there.
enum class Kind { Position, EulerAngles, Rotation };

struct ModeCase {
    Kind kind;
    const char* from;
    const char* to;
    // This flag and the next are read by the test just for rows that copy; in the other rows their
    // false has no meaning.
    bool local;    // the source's local value is read (else its world value)
    bool toLocal;  // written as each target's local value (else as its world value)
    bool copied;
};

// GoogleTest finds this by argument lookup and uses it to show the row in failure messages instead
// of raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) {
    const char* kinds[] = {"position", "Euler angles", "rotation"};
    *os << kinds[static_cast<int>(c.kind)] << " \"" << c.from << "\" to \"" << c.to << '"';
}

class ModeTable : public TransformCopyTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTable, ReadsAndWritesTheSidesTheTextsName) {
    const ModeCase c = GetParam();
    // One target's placement serves for both, since SetUp leaves the two with the same local
    // position and rotation. It must be taken before the action runs.
    const Vector3 before = target(0).localPosition();
    const Quaternion turnedBefore = target(0).localRotation();
    switch (c.kind) {
        case Kind::Position:
            actions.SetPosition(c.from, *source_, c.to, targets_);
            break;
        case Kind::EulerAngles:
            actions.SetEulerAngles(c.from, *source_, c.to, targets_);
            break;
        case Kind::Rotation:
            actions.SetRotation(c.from, *source_, c.to, targets_);
            break;
    }
    for (std::size_t i : {0u, 1u}) {
        SCOPED_TRACE(i);
        if (!c.copied) {
            expectNear(target(i).localPosition(), before);
            // Exact equality is right here, unlike in the copied case: nothing may be written, so
            // no rounding can creep in.
            EXPECT_EQ(target(i).localRotation(), turnedBefore);
        } else if (c.kind == Kind::Position) {
            // The expected value is read from the source after the call. That works because the
            // source is not among the targets and so keeps its placement.
            const Vector3 read = c.local ? source().localPosition() : source().position();
            expectNear(c.toLocal ? target(i).localPosition() : target(i).position(), read);
        } else {
            // Euler angles are checked as rotations too, since one turn can be written as
            // different angles, such as -45 and 315 degrees.
            const Quaternion read = c.local ? source().localRotation() : source().rotation();
            const Quaternion written = c.toLocal ? target(i).localRotation() : target(i).rotation();
            EXPECT_LT(rotationGap(written, read), 1e-4f);
        }
        // Position and rotation actions must leave the scale alone, whether or not they copied.
        expectNear(target(i).localScale(), {5, 6, 7});
    }
}

// The mixed capitals show that letter case does not matter. One unknown text is enough to stop the
// copy even when the other is good, and "locally" shows that beginning with a known word does not
// count. In the first row the source's local (1, 2, 3) becomes each target's world position,
// although the Bench stands at (0, 0, 5).
INSTANTIATE_TEST_SUITE_P(
    CommonActions, ModeTable,
    ::testing::Values(ModeCase{Kind::Position, "Local", "WORLD", true, false, true},
                      ModeCase{Kind::Position, "local", "local", true, true, true},
                      ModeCase{Kind::Position, "world", "Local", false, true, true},
                      ModeCase{Kind::Position, "World", "world", false, false, true},
                      ModeCase{Kind::Position, "global", "world", false, false, false},
                      ModeCase{Kind::Position, "local", "", false, false, false},
                      ModeCase{Kind::EulerAngles, "LOCAL", "World", true, false, true},
                      ModeCase{Kind::EulerAngles, "world", "local", false, true, true},
                      ModeCase{Kind::EulerAngles, "world", "locally", false, false, false},
                      ModeCase{Kind::Rotation, "local", "world", true, false, true},
                      ModeCase{Kind::Rotation, "World", "LOCAL", false, true, true},
                      ModeCase{Kind::Rotation, "self", "local", false, false, false}));

TEST_F(TransformCopyTest, SetTransformCopiesPoseByTheModesThenScaleAlways) {
    // The action gives back a routine that has to be started; with a delay of 0, one frame is
    // enough for it to finish.
    start(actions.SetTransform(0, "World", *source_, "world", targets_));
    frames(1);
    for (std::size_t i : {0u, 1u}) {
        expectNear(target(i).position(), source().position());
        EXPECT_LT(rotationGap(target(i).rotation(), source().rotation()), 1e-4f);
        // The modes do not reach the scale: the source's local scale replaces (5, 6, 7) as it is.
        // A target's own scale moves neither its position nor its rotation, so the checks above
        // hold whichever is written first.
        expectNear(target(i).localScale(), {2, 3, 4});
    }
}

TEST_F(TransformCopyTest, SetTransformWithAnUnknownModeStillCopiesTheLocalScale) {
    start(actions.SetTransform(0, "both", *source_, "local", targets_));
    frames(1);
    for (std::size_t i : {0u, 1u}) {
        // Zero and identity are what SetUp left under the Bench. The source's local (1, 2, 3) and
        // 30 degrees would show here if "both" were taken for a mode.
        expectNear(target(i).localPosition(), Vector3::zero());
        EXPECT_EQ(target(i).localRotation(), Quaternion::identity());
        expectNear(target(i).localScale(), {2, 3, 4});
    }
}

TEST_F(TransformCopyTest, SourceAmongTheTargetsIsReadAgainForEachTarget) {
    // Each target in turn takes the world position of the one before.
    const ObjectList chain{targets_[1], targets_[0]};
    target(0).setPosition({1, 1, 1});
    target(1).setPosition({2, 2, 2});
    // The source is T1, which is also second in the chain. T2 takes its (1, 1, 1) first, then T1
    // is given its own position and stays where it is.
    actions.SetPosition("world", targets_[0], "world", chain);
    expectNear(target(1).position(), {1, 1, 1});
    expectNear(target(0).position(), {1, 1, 1});
}

struct ScaleCase {
    const char* from;
    const char* to;
    // Axes that are not copied keep the target's own number, so "x" to "y" gives (5, 2, 7).
    Vector3 expected;  // from a source scale of (2, 3, 4) on a target of (5, 6, 7)
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << '"' << c.from << "\" to \"" << c.to << '"';
}

class ScaleTable : public TransformCopyTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleTable, CopiesTheNamedAxisOntoTheNamedAxes) {
    const ScaleCase c = GetParam();
    start(actions.SetScale(0, c.from, *source_, c.to, targets_));
    frames(1);
    expectNear(target(0).localScale(), c.expected);
    expectNear(target(1).localScale(), c.expected);
    // Rows with an unknown target axis, "w" or empty, are covered as well: they change nothing,
    // and this message must not appear for them, as it concerns the source axis.
    EXPECT_FALSE(engine_.log().contains("Which axisSourceObject")) << "a known source axis";
}

// A single source axis onto "xyz" fills all three, so X gives (2, 2, 2). A source of "xyz" copies
// the whole scale and the target text no longer counts, which is why "anything" and "y" both end
// at (2, 3, 4).
INSTANTIATE_TEST_SUITE_P(
    CommonActions, ScaleTable,
    ::testing::Values(ScaleCase{"X", "XYZ", {2, 2, 2}}, ScaleCase{"z", "xyz", {4, 4, 4}},
                      ScaleCase{"xyz", "anything", {2, 3, 4}}, ScaleCase{"XYZ", "y", {2, 3, 4}},
                      ScaleCase{"x", "x", {2, 6, 7}}, ScaleCase{"y", "X", {3, 6, 7}},
                      ScaleCase{"x", "y", {5, 2, 7}}, ScaleCase{"Y", "z", {5, 6, 3}},
                      ScaleCase{"z", "Y", {5, 4, 7}}, ScaleCase{"x", "w", {5, 6, 7}},
                      ScaleCase{"y", "", {5, 6, 7}}));

TEST_F(TransformCopyTest, UnknownSourceAxisChangesNothingAndSaysSoOncePerCall) {
    for (const char* axis : {"w", "xy", ""}) {
        // Clearing first makes the count below belong to this axis text alone.
        engine_.log().clear();
        // The target axis "x" is a good one, so nothing but the source text can be what stops the
        // copy.
        start(actions.SetScale(0, axis, *source_, "x", targets_));
        frames(1);
        expectNear(target(0).localScale(), {5, 6, 7});
        int lines = 0;
        for (const Log::Line& line : engine_.log().lines())
            lines += line.text == "BC...Which axisSourceObject is this?" ? 1 : 0;
        // Two targets and one line: the message belongs to the call, not to each target.
        EXPECT_EQ(lines, 1) << '"' << axis << "\" on two targets";
    }
}

// A child at world (1, 0, 0), tagged "Ball", and a parent at (5, 0, 0),
// tagged "Hand", unturned and unscaled.
class ParentingTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        child_ = &object("Ball", {1, 0, 0});
        child_->setTag("Ball");
        parent_ = &object("Hand", {5, 0, 0});
        parent_->setTag("Hand");
    }
    // The local position follows from the kept world position: 1 - 5 = -4 on x. This holds while
    // the parent is unturned and unscaled.
    void expectAttached() {
        EXPECT_EQ(child_->transform().parent(), &parent_->transform());
        expectNear(child_->transform().position(), {1, 0, 0});
        expectNear(child_->transform().localPosition(), {-4, 0, 0});
    }
    GameObject* child_ = nullptr;
    GameObject* parent_ = nullptr;
};

TEST_F(ParentingTest, EveryFormAttachesKeepingTheWorldPositionAndDetachesBackToTheTop) {
    // Child and parent can each be given by tag or by object, which makes four forms.
    const std::function<void(CommonActions&, GameObject&, GameObject&)> attach[] = {
        [](CommonActions& a, GameObject&, GameObject&) { a.SetParent("Ball", "Hand"); },
        [](CommonActions& a, GameObject&, GameObject& p) { a.SetParent("Ball", p); },
        [](CommonActions& a, GameObject& c, GameObject&) { a.SetParent(c, "Hand"); },
        [](CommonActions& a, GameObject& c, GameObject& p) { a.SetParent(c, p); },
    };
    const std::function<void(CommonActions&, GameObject&)> detach[] = {
        [](CommonActions& a, GameObject& c) { a.Unparent(c); },
        [](CommonActions& a, GameObject&) { a.Unparent("Ball"); },
    };
    for (std::size_t i = 0; i < std::size(attach); ++i) {
        SCOPED_TRACE(i);
        attach[i](actions, *child_, *parent_);
        expectAttached();
        // The two ways to detach alternate: rounds 0 and 2 go by object, 1 and 3 by tag. Each
        // round ends with the child back at the top, ready for the next form.
        detach[i % 2](actions, *child_);
        EXPECT_EQ(child_->transform().parent(), nullptr);
        expectNear(child_->transform().position(), {1, 0, 0});
    }
}

TEST_F(ParentingTest, TurnedScaledParentKeepsTheChildsWorldPlacement) {
    parent_->transform().setEulerAngles({0, 90, 0});
    parent_->transform().setLocalScale({2, 2, 2});
    child_->transform().setEulerAngles({0, 30, 0});
    const Quaternion turned = child_->transform().rotation();
    actions.SetParent(*child_, *parent_);
    expectNear(child_->transform().position(), {1, 0, 0});
    EXPECT_LT(rotationGap(child_->transform().rotation(), turned), 1e-4f);
    // To keep its world size under a parent scaled by 2, the child needs a local scale of 0.5. The
    // parent's scale is the same on all axes, so the turn between the two cannot skew the child.
    expectNear(child_->transform().lossyScale(), Vector3::one());
    actions.Unparent(*child_);
    // Without a parent, local scale is world scale, so a leftover 0.5 would show here.
    expectNear(child_->transform().localScale(), Vector3::one());
}

TEST_F(ParentingTest, TagThatNoActiveObjectCarriesIsAnErrorAndChangesNothing) {
    GameObject& benched = object("Benched");
    benched.setTag("Bench");
    // The tag exists but its object is inactive, which must count the same as no object at all.
    benched.setActive(false);
    EXPECT_THROW(actions.SetParent("Ball", "Bench"), MissingReference);
    EXPECT_THROW(actions.SetParent("Nobody", "Hand"), MissingReference);
    EXPECT_THROW(actions.SetParent(*child_, "Bench"), MissingReference);
    EXPECT_EQ(child_->transform().parent(), nullptr);
    // Attached first, so that the failed detach below has a parent it could wrongly remove.
    actions.SetParent(*child_, *parent_);
    EXPECT_THROW(actions.Unparent("Nobody"), MissingReference);
    EXPECT_EQ(child_->transform().parent(), &parent_->transform());
}

}  // namespace
}  // namespace kr::test
