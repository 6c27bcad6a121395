// Letting rigid bodies go with a push: all at once, in equal slices, and in
// slices that run out faster and faster.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/physics/Rigidbody.h"
#include "presentation/PresentationFixture.h"

namespace kr::test {
namespace {

// Kinematic bodies without gravity, held out of the physics step so their
// waiting forces can be read.
class BodyReleaseTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        engine_.setPhysics(nullptr);
    }
    ObjectList bodies(int count) {
        ObjectList list;
        for (int i = 0; i < count; ++i) {
            GameObject& o = object("Crate " + std::to_string(i));
            auto& body = o.addComponent<Rigidbody>();
            body.isKinematic = true;
            body.useGravity = false;
            list.emplace_back(o);
        }
        return list;
    }
    static Rigidbody& body(const Ref<GameObject>& o) { return *o->getComponent<Rigidbody>(); }
    static bool released(const Ref<GameObject>& o) {
        return !body(o).isKinematic && body(o).useGravity;
    }
    // Holds every body again, so the next frame shows which one is let go.
    static void holdAll(const ObjectList& list) {
        for (const auto& o : list) {
            body(o).isKinematic = true;
            body(o).useGravity = false;
            body(o).takePendingForce();
        }
    }
    // For each frame, the index of the body let go on it (-1 for none).
    std::vector<int> releasesOver(const ObjectList& list, int count) {
        std::vector<int> seen;
        for (int f = 0; f < count; ++f) {
            holdAll(list);
            frames(1);
            int which = -1;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (released(list[i])) which = static_cast<int>(i);
            seen.push_back(which);
        }
        return seen;
    }
    // Frames each body was let go on, in order.
    static std::vector<int> sliceLengths(const std::vector<int>& releases, int bodies) {
        std::vector<int> lengths(bodies, 0);
        for (int which : releases)
            if (which >= 0) ++lengths[which];
        return lengths;
    }
};

TEST_F(BodyReleaseTest, AllAtOnceEachWithItsOwnDrawsInOrder) {
    const ObjectList list = bodies(2);
    const ObjectLists lists{{}, {list[1]}};
    for (float v : {-0.5f, 0.1f, 0.3f, 1.3f, 0.2f, 0.7f}) engine_.random().queueFloat(v);
    const ObjectList none;
    start(actions.RigidbodyActivator(0, 0.5f, none));  // draws nothing
    const ObjectList first{list[0]};
    start(actions.RigidbodyActivator(0, 0.5f, first));
    start(actions.RigidbodyActivator(0, 0.5f, lists));
    frames(1);
    for (const auto& o : list) EXPECT_TRUE(released(o));
    EXPECT_EQ(body(list[0]).pendingForce(), (Vector3{-0.5f, 0.1f, 0.3f}));
    EXPECT_EQ(body(list[1]).pendingForce(), (Vector3{1.3f, 0.2f, 0.7f}));
}

TEST_F(BodyReleaseTest, PushOfEachAxisLiesWithinPointEightOfTheVelocityAlsoForNone) {
    for (float velocity : {0.0f, 3.0f}) {
        const ObjectList list = bodies(40);
        start(actions.RigidbodyActivator(0, velocity, list));
        frames(1);
        float lowest = 100, highest = -100;
        for (const auto& o : list) {
            const Vector3 f = body(o).pendingForce();
            for (float axis : {f.x, f.y, f.z}) {
                lowest = std::min(lowest, axis);
                highest = std::max(highest, axis);
            }
        }
        EXPECT_GE(lowest, velocity - 0.8f);
        EXPECT_LE(highest, velocity + 0.8f);
        EXPECT_LT(highest - lowest, 1.6f + 1e-5f);
        EXPECT_GT(highest - lowest, 1.0f) << "spread over the range";
        host_->stopAllRoutines();  // before its list goes
    }
}

// Two bodies over 1 s: half a second, 30 frames, each.
TEST_F(BodyReleaseTest, LinearSlicesLetEachBodyGoOnEveryFrameOfItsShare) {
    const ObjectList list = bodies(2);
    start(actions.RigidbodyActivatorLinear(0, 1, 2, list));
    const auto releases = releasesOver(list, 70);
    EXPECT_EQ(releases[0], 0);
    const auto lengths = sliceLengths(releases, 2);
    EXPECT_NEAR(lengths[0], 30, 1);
    EXPECT_NEAR(lengths[1], 30, 1);
    EXPECT_EQ(releases[lengths[0]], 1) << "the next body in the frame the last one's slice ended";
    EXPECT_EQ(releases[65], -1);
}

TEST_F(BodyReleaseTest, SlicedReleasesPushOnlyForAVelocity) {
    struct Case {
        bool accelerating;
        float velocity;
        bool pushed;
    };
    for (const Case c :
         {Case{false, 0, false}, Case{false, 2, true}, Case{true, 0, false}, Case{true, 2, true}}) {
        const ObjectList list = bodies(1);
        start(c.accelerating ? actions.RigidbodyActivatorAcc(0, 1, c.velocity, list)
                             : actions.RigidbodyActivatorLinear(0, 1, c.velocity, list));
        frames(1);
        EXPECT_TRUE(released(list[0]));
        EXPECT_EQ(body(list[0]).pendingForce() != Vector3::zero(), c.pushed)
            << c.accelerating << " " << c.velocity;
        body(list[0]).takePendingForce();
        frames(1);
        EXPECT_EQ(body(list[0]).pendingForce() != Vector3::zero(), c.pushed) << "again next frame";
        host_->stopAllRoutines();  // before its list goes
    }
}

TEST_F(BodyReleaseTest, SlicesOfNoTimeReleaseNothing) {
    const ObjectList list = bodies(2);
    start(actions.RigidbodyActivatorLinear(0, 0, 1, list));
    start(actions.RigidbodyActivatorAcc(0, -1, 1, list));
    frames(3);
    for (const auto& o : list) EXPECT_FALSE(released(o));
}

// Eight bodies over 4 s: the first slice lasts about 4 x sqrt(2 / 8) = 2 s,
// every later one is shorter than the one before, all in 4 x sqrt(2) s.
TEST_F(BodyReleaseTest, AcceleratingSlicesRunOutFasterBodyAfterBody) {
    const ObjectList list = bodies(8);
    start(actions.RigidbodyActivatorAcc(0, 4, 0, list));
    const auto lengths = sliceLengths(releasesOver(list, 360), 8);
    EXPECT_NEAR(lengths[0], 120, 2);
    for (int i = 1; i < 8; ++i) {
        EXPECT_GT(lengths[i], 0) << i;
        EXPECT_LT(lengths[i], lengths[i - 1]) << i;
    }
}

TEST_F(BodyReleaseTest, PauseHoldsTheSlice) {
    const ObjectList list = bodies(2);
    start(actions.RigidbodyActivatorLinear(0, 1, 0, list));
    frames(10);
    engine_.time().setTimeScale(0);
    const auto paused = releasesOver(list, 60);
    for (int which : paused) EXPECT_EQ(which, 0);
}

TEST_F(BodyReleaseTest, ObjectWithoutABodyEndsTheRelease) {
    ObjectList list = bodies(1);
    list.insert(list.begin(), object("Bare"));
    start(actions.RigidbodyActivatorLinear(0, 1, 0, list));
    frames(40);
    EXPECT_FALSE(released(list[1]));
    EXPECT_EQ(errors(), 1);
}

}  // namespace
}  // namespace kr::test
