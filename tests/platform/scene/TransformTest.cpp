// Scene objects' identity and transforms: local and world pose through
// parents, Euler angles in degrees (z, then x, then y), re-parenting.

#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"

namespace kr::test {
namespace {

// The default tolerance for a coordinate; angle checks pass a wider one of their own.
constexpr float kMetres = 1e-4f;

void expectNear(Vector3 actual, Vector3 expected, float tolerance = kMetres) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// How far apart two rotations turn the three axes, degrees. Comparing turned
// axes is exact to float precision, unlike the angle from a quaternion dot.
double degreesApart(const Quaternion& a, const Quaternion& b) {
    // The result is the largest turn among the three axes, from 0 to 180. For two rotations apart
    // by a turn about a slanting line it can be less than that turn: 120 degrees about (1, 1, 1)
    // moves each axis by 90.
    double worst = 0;
    for (Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
        const Vector3 u = a * axis;
        const Vector3 v = b * axis;
        worst = std::max(worst, std::atan2(static_cast<double>(cross(u, v).length()),
                                           static_cast<double>(dot(u, v))));
    }
    return worst * 180.0 / 3.14159265358979;
}

// The difference of two angles, degrees, ignoring whole turns.
float angleGap(float a, float b) {
    // A gap of 359.8 becomes 0.2, and -10 against 350 differs by exactly 360, which the remainder
    // brings to 0. Read angles are never negative, so the negative inputs below need this.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

using TransformTest = EngineTest;

// A new object starts active with the tag "Untagged". The search by tag is compared with a whole
// list, so a second object tagged "Player" in the scene would fail it.
TEST_F(TransformTest, ObjectKeepsNameTagAndActiveFlag) {
    load([](Scene&) {});
    GameObject& raider = scene().createObject("Raider");
    EXPECT_EQ(raider.name(), "Raider");
    EXPECT_EQ(raider.tag(), "Untagged");
    EXPECT_TRUE(raider.activeSelf());
    raider.setTag("Player");
    EXPECT_TRUE(raider.compareTag("Player"));
    EXPECT_EQ(scene().findAllWithTag("Player"), std::vector<GameObject*>{&raider});
    raider.setActive(false);
    EXPECT_EQ(scene().find("Raider"), &raider) << "found whether active or not";
}

// ---------------------------------------------------------------------------
// Euler angles

TEST(EulerAngles, AreAppliedAboutZThenXThenY) {
    // z 90 takes +x to +y; x 90 then takes +y to +z; y 90 then takes +z to +x.
    expectNear(Quaternion::euler({90, 90, 90}) * Vector3::right(), Vector3::right());
    // One turn at a time pins the direction of each axis, which the combined turn above cannot do
    // alone. The combined one pins the order: x, then y, then z would take +x to -z instead of
    // back to +x.
    expectNear(Quaternion::euler({0, 0, 90}) * Vector3::right(), Vector3::up());
    expectNear(Quaternion::euler({90, 0, 0}) * Vector3::up(), Vector3::forward());
    expectNear(Quaternion::euler({0, 90, 0}) * Vector3::forward(), Vector3::right());
    // Yaw alone turns a figure on the court: forward goes round in the ground plane.
    expectNear(Quaternion::euler({0, 180, 0}) * Vector3::forward(), {0, 0, -1});
}

// One set of angles to try, as x, y and z in degrees; x is the pitch that reaches the poles at 90
// and -90.
struct EulerCase {
    Vector3 degrees;
};

// GoogleTest finds this by its name and argument type and uses it to show the case in messages;
// otherwise it would print the struct's raw bytes.
void PrintTo(const EulerCase& c, std::ostream* os) {
    *os << "(" << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z << ")";
}

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

// Reading the angles back gives the same angles away from the poles, and
// angles that make the same rotation everywhere, up to pitches of +-90.
TEST_P(EulerRoundTrip, ReadAnglesRebuildTheRotation) {
    const Vector3 d = GetParam().degrees;
    const Quaternion q = Quaternion::euler(d);
    const Vector3 read = q.eulerAngles();
    // Angles are read in the half-open range from 0 to 360, so a pitch given as -10 comes back as
    // 350 and a full turn must come back as 0.
    for (float a : {read.x, read.y, read.z}) {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
    // This holds for all the cases, poles included, so the limit leaves room for the precision
    // lost there.
    EXPECT_LT(degreesApart(Quaternion::euler(read), q), 0.2);
    // Close to a pitch of 90 or -90 different angles give the same rotation, so they cannot be
    // compared one by one. At 90 only yaw minus roll counts: (90, 45, 0) and (90, 0, 315) are the
    // same turn.
    if (std::fabs(d.x) < 80.0f) {
        EXPECT_LT(angleGap(read.x, d.x), 1e-3f);
        EXPECT_LT(angleGap(read.y, d.y), 1e-3f);
        EXPECT_LT(angleGap(read.z, d.z), 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Transform, EulerRoundTrip,
    ::testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{10, 20, 30}}, EulerCase{{-10, 200, 350}},
                      EulerCase{{45, 180, 270}}, EulerCase{{-60, 90, 0}}, EulerCase{{0, 359.5f, 0}},
                      EulerCase{{70, 300, 45}},
                      // Near and at the poles, where yaw and roll share an axis.
                      EulerCase{{89.5f, 30, 20}}, EulerCase{{-89.2f, 311, 190}},
                      EulerCase{{88.9f, 120, 250}}, EulerCase{{-89.95f, 330, 190}},
                      EulerCase{{90, 45, 0}}, EulerCase{{-90, 10, 20}}, EulerCase{{90, 0, 75}}));

// ---------------------------------------------------------------------------
// Hierarchy

// A parent at (1, 2, 3), turned 90 degrees of yaw and scaled by 2.
class HierarchyTest : public EngineTest {
protected:
    // The parent has an offset, a turn and a scale at once, so a step left out or done in the
    // wrong order on the way to the world shows in the result. The child starts with no pose set.
    void SetUp() override {
        load([](Scene&) {});
        parent_ = &scene().createObject("Parent").transform();
        parent_->setLocalPosition({1, 2, 3});
        parent_->setLocalEulerAngles({0, 90, 0});
        parent_->setLocalScale({2, 2, 2});
        child_ = &scene().createObject("Child", &parent_->gameObject()).transform();
    }
    Transform* parent_ = nullptr;
    Transform* child_ = nullptr;
};

TEST_F(HierarchyTest, WorldPoseComesThroughTheParent) {
    child_->setLocalPosition({0, 0, 1});
    child_->setLocalEulerAngles({0, 30, 0});
    child_->setLocalScale({1, 3, 1});
    // Local +z, scaled by 2, turned by the parent's yaw to +x.
    expectNear(child_->position(), {3, 2, 3});
    // The yaws add up, 90 from the parent and 30 from the child. The scales below multiply: 2
    // times (1, 3, 1) is (2, 6, 2).
    EXPECT_LT(degreesApart(child_->rotation(), Quaternion::euler({0, 120, 0})), 1e-3);
    expectNear(child_->eulerAngles(), {0, 120, 0}, 1e-3f);
    expectNear(child_->lossyScale(), {2, 6, 2});
    expectNear(child_->forward(), Quaternion::euler({0, 120, 0}) * Vector3::forward());
    // The way back through the parent must undo offset, turn and scale and return the local
    // position.
    expectNear(parent_->inverseTransformPoint(child_->position()), child_->localPosition());
}

// Setting a world pose runs the parent's steps backwards. From (1, 2, 7) less the parent's (1, 2,
// 3) remains (0, 0, 4), undoing the yaw of 90 gives (-4, 0, 0), and halving gives (-2, 0, 0). A
// world yaw of 0 needs a local -90, read as 270.
TEST_F(HierarchyTest, SettingWorldPoseWorksOutTheLocalOne) {
    child_->setPosition({1, 2, 7});
    child_->setEulerAngles({0, 0, 0});
    expectNear(child_->localPosition(), {-2, 0, 0});
    expectNear(child_->localEulerAngles(), {0, 270, 0}, 1e-3f);
    // Setting the angles after the position turns the child on the spot, so the world position
    // must still hold.
    expectNear(child_->position(), {1, 2, 7});
}

// An index past the last child gives null. A parent that would close a loop, whether a descendant
// or the object itself, is refused by leaving the current parent in place, so walks up to the root
// come to an end.
TEST_F(HierarchyTest, ChildrenAreListedAndCyclesRefused) {
    Transform& grandchild = scene().createObject("Grandchild", &child_->gameObject()).transform();
    EXPECT_EQ(parent_->children(), std::vector<Transform*>{child_});
    EXPECT_EQ(child_->child(0), &grandchild);
    EXPECT_EQ(child_->child(1), nullptr);
    EXPECT_TRUE(grandchild.isChildOf(*parent_));
    EXPECT_EQ(&grandchild.root(), parent_);

    parent_->setParent(&grandchild);
    EXPECT_EQ(parent_->parent(), nullptr) << "an object cannot go below its own child";
    child_->setParent(child_);
    EXPECT_EQ(child_->parent(), parent_);
}

// One way of moving the child to a new parent, and which of its two poses should survive the move.
struct ReparentCase {
    const char* name;
    bool toRoot;              // or under a second, turned parent
    bool worldPositionStays;  // the default keeps the world pose
};

void PrintTo(const ReparentCase& c, std::ostream* os) {
    *os << c.name;
}

// The hierarchy fixture already brings GoogleTest's Test base, so only the parameter interface is
// added; TestWithParam would bring that base in a second time.
class Reparenting : public HierarchyTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(Reparenting, KeepsWorldPoseOrLocalPoseAsAsked) {
    const ReparentCase c = GetParam();
    child_->setLocalPosition({0.5f, 1, -1});
    child_->setLocalEulerAngles({10, 20, 0});
    Transform& other = scene().createObject("Other").transform();
    other.setPosition({-4, 0, 2});
    other.setEulerAngles({0, -45, 0});
    child_->setLocalScale({1, 0.5f, 3});
    other.setLocalScale({4, 1, 2});
    // The world figures have to be read before the move, since afterwards they come through the
    // new parent. The child stands at (-1, 4, 2) here: (0.5, 1, -1) doubled, turned to (-2, 2, -1)
    // and offset by (1, 2, 3).
    const Vector3 worldPos = child_->position();
    const Quaternion worldRot = child_->rotation();
    const Vector3 worldScale = child_->lossyScale();
    const Vector3 localPos = child_->localPosition();

    child_->setParent(c.toRoot ? nullptr : &other, c.worldPositionStays);
    EXPECT_EQ(child_->parent(), c.toRoot ? nullptr : &other);
    // The old parent must drop the child from its list in both directions of the move, not just
    // lose the child's link to it.
    EXPECT_TRUE(parent_->children().empty());
    if (c.worldPositionStays) {
        expectNear(child_->position(), worldPos);
        EXPECT_LT(degreesApart(child_->rotation(), worldRot), 1e-3);
        expectNear(child_->lossyScale(), worldScale);
    } else {
        // With the local pose kept, the child moves in the world: at the root it then stands at
        // (0.5, 1, -1), the local figures themselves.
        expectNear(child_->localPosition(), localPos);
        expectNear(child_->localEulerAngles(), {10, 20, 0}, 1e-3f);
        expectNear(child_->localScale(), {1, 0.5f, 3});
    }
}

// The case names become part of the test names, so they have to be unique and made of letters,
// digits or underscores, with no spaces.
INSTANTIATE_TEST_SUITE_P(Transform, Reparenting,
                         ::testing::Values(ReparentCase{"ToRootKeepingWorld", true, true},
                                           ReparentCase{"ToRootKeepingLocal", true, false},
                                           ReparentCase{"ToOtherKeepingWorld", false, true},
                                           ReparentCase{"ToOtherKeepingLocal", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// World poses are kept once worked out. Whatever changes above an object
// after its pose was read, it reads the same as a twin whose pose was never
// read before the change: the very same figures, not merely near ones.
struct StaleCase {
    const char* name;
    // Runs twice in a test, once for each chain, so it must act through its arguments alone and do
    // the same to both.
    std::function<void(Transform& top, Transform& middle, Transform& elsewhere)> change;
};

void PrintTo(const StaleCase& c, std::ostream* os) {
    *os << c.name;
}

// Builds two chains of objects with equal figures, one to be read before the change and one left
// unread until after it.
class KeptWorldPose : public EngineTest, public ::testing::WithParamInterface<StaleCase> {
protected:
    struct Chain {
        Transform* top;
        Transform* middle;
        Transform* leaf;
        Transform* elsewhere;
    };
    // The name is a prefix that keeps the two chains' objects apart in the scene. The poses are
    // fixed, so both chains go through the same arithmetic. The leaf starts near (1.433, 3, 2.75),
    // with the offsets, the middle's scale and the top's yaw all taking part, so a change to one
    // of them reaches it.
    Chain chain(const std::string& name) {
        Transform& top = scene().createObject(name + "Top").transform();
        Transform& middle = scene().createObject(name + "Middle", &top.gameObject()).transform();
        Transform& leaf = scene().createObject(name + "Leaf", &middle.gameObject()).transform();
        Transform& elsewhere = scene().createObject(name + "Elsewhere").transform();
        top.setLocalPosition({1, 2, 3});
        top.setLocalEulerAngles({0, 30, 0});
        middle.setLocalPosition({0.5f, 0, -2});
        middle.setLocalScale({2, 1, 2});
        leaf.setLocalPosition({0, 1, 1});
        leaf.setLocalEulerAngles({10, 0, 5});
        elsewhere.setPosition({-3, 0, 4});
        elsewhere.setEulerAngles({0, -60, 0});
        return {&top, &middle, &leaf, &elsewhere};
    }
};

// The leaf of the first chain is read before the change and that of the second is not, an order
// the test depends on. The comparisons are exact, without tolerance: a figure kept too long, or
// one worked out by a different route, shows up as a difference.
TEST_P(KeptWorldPose, FollowsEveryChangeAbove) {
    load([](Scene&) {});
    const Chain read = chain("Read");
    const Chain fresh = chain("Fresh");
    (void)read.leaf->position();  // kept from here on

    GetParam().change(*read.top, *read.middle, *read.elsewhere);
    GetParam().change(*fresh.top, *fresh.middle, *fresh.elsewhere);
    EXPECT_EQ(read.leaf->position(), fresh.leaf->position());
    EXPECT_EQ(read.leaf->rotation(), fresh.leaf->rotation());
    EXPECT_EQ(read.leaf->lossyScale(), fresh.leaf->lossyScale());
}

INSTANTIATE_TEST_SUITE_P(
    Transform, KeptWorldPose,
    ::testing::Values(StaleCase{"TopMoved",
                                [](Transform& t, Transform&, Transform&) {
                                    t.setLocalPosition({4, 0, 0});
                                }},
                      StaleCase{"TopPlaced",
                                [](Transform& t, Transform&, Transform&) {
                                    // The top has no parent, so its world and local positions
                                    // agree; this case goes through the world setter instead of
                                    // the local one.
                                    t.setPosition({0, 1, -5});
                                }},
                      StaleCase{"TopTurned",
                                [](Transform& t, Transform&, Transform&) {
                                    t.setLocalEulerAngles({0, -80, 0});
                                }},
                      StaleCase{"TopTurnedInTheWorld",
                                [](Transform& t, Transform&, Transform&) {
                                    t.setRotation(Quaternion::euler({20, 0, 0}));
                                }},
                      StaleCase{"MiddleScaled",
                                [](Transform&, Transform& m, Transform&) {
                                    // The middle's scale reaches the leaf's position as well as
                                    // its size: the leaf's local (0, 1, 1) counts as (0, 3, 1)
                                    // instead of (0, 1, 2).
                                    m.setLocalScale({1, 3, 1});
                                }},
                      StaleCase{"MiddleRotated",
                                [](Transform&, Transform& m, Transform&) {
                                    m.setLocalRotation(Quaternion::euler({0, 0, 40}));
                                }},
                      StaleCase{"MiddleMovedUnderAnother",
                                [](Transform&, Transform& m, Transform& e) { m.setParent(&e); }},
                      StaleCase{
                          "MiddleMovedKeepingItsLocalPose",
                          [](Transform&, Transform& m, Transform& e) { m.setParent(&e, false); }},
                      StaleCase{"MiddleToTheRoot", [](Transform&, Transform& m,
                                                      Transform&) { m.setParent(nullptr, false); }},
                      StaleCase{"NewParentMovedAfter",
                                [](Transform&, Transform& m, Transform& e) {
                                    // Reading the middle between the two changes gets its pose
                                    // worked out under the new parent first, so the later move of
                                    // that parent has to reach the leaf through a link that was
                                    // not there when the leaf was read.
                                    m.setParent(&e, false);
                                    (void)m.position();
                                    e.setLocalPosition({7, 7, 7});
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kr::test
