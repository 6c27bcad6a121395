/*
 * Checks how a look-at turns its object towards a target, one frame at a time. Each frame it
 * builds tempPosition from the target's position with one coordinate kept from the defender's own,
 * then faces that point. The defender stands at (0, 1, 0) and the target at (3, 5, 4), so the
 * expected points can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "raid/LookAt.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

// Switches the look-at's target from its own update, which runs first.
class TargetSwitch : public Behaviour {
public:
    using Behaviour::Behaviour;
    Ref<LookAt> look;
    Ref<GameObject> next;
    void onUpdate() override {
        if (next) look->SetLookAtTarget(*next);
        // Cleared so that the switch happens in one frame only.
        next.reset();
    }
};

class LookAtTest : public MatchFixture {
protected:
    TargetSwitch* switcher = nullptr;
    LookAt* look = nullptr;
    GameObject* target = nullptr;
    GameObject* other = nullptr;

    void SetUp() override {
        engine.scenes().registerScene(9, "Look", [this](Scene& s) {
            // Created before the defender so that its update runs ahead of the look-at's.
            switcher = &s.createObject("Switch").addComponent<TargetSwitch>();
            target = &s.createObject("Raider");
            target->transform().setPosition({3, 5, 4});
            other = &s.createObject("Other");
            other->transform().setPosition({-2, 0, 1});
            GameObject& defender = s.createObject("Defender");
            defender.transform().setPosition({0, 1, 0});
            look = &defender.addComponent<LookAt>();
            look->target = *target;
            switcher->look = *look;
        });
        engine.scenes().loadNow(9);
    }
    // Where the defender's forward axis points, flattened and normalised.
    Vector3 facing() const { return look->transform().forward(); }
};

void expectFacing(Vector3 actual, Vector3 towards) {
    // The forward axis has length 1, so (3, 0, 4) is compared as (0.6, 0, 0.8).
    const Vector3 want = towards.normalized();
    EXPECT_NEAR(actual.x, want.x, 1e-4);
    EXPECT_NEAR(actual.y, want.y, 1e-4);
    EXPECT_NEAR(actual.z, want.z, 1e-4);
}

TEST_F(LookAtTest, FacesTheTargetAtItsOwnHeightOrTheMirroredPoint) {
    frames(1);
    EXPECT_EQ(look->tempPosition, Vector3(3, 1, 4));
    expectFacing(facing(), {3, 0, 4});
    // Mirrored through the defender, (3, 1, 4) becomes (-3, 1, -4), with the height unchanged.
    look->lookAtType = LookAt::LookAtType::Reverse;
    frames(1);
    EXPECT_EQ(look->tempPosition, Vector3(-3, 1, -4));
    expectFacing(facing(), {-3, 0, -4});
}

TEST_F(LookAtTest, KeepsTheNamedAxisOwnCoordinate) {
    // Keeping x takes the defender's 0 and leaves the target's 5 and 4.
    look->axis = LookAt::Axis::X;
    frames(1);
    EXPECT_EQ(look->tempPosition, Vector3(0, 5, 4));
    look->axis = LookAt::Axis::Z;
    frames(1);
    EXPECT_EQ(look->tempPosition, Vector3(3, 5, 0));
}

TEST_F(LookAtTest, DisabledItLeavesTheRotationAlone) {
    frames(1);
    const Quaternion turned = look->transform().rotation();
    look->setEnabled(false);
    // The target moves so that a look-at still at work would have to turn.
    target->transform().setPosition({-5, 0, -5});
    frames(3);
    EXPECT_EQ(look->transform().rotation(), turned);
}

TEST_F(LookAtTest, ANewTargetCountsFromTheNextFrame) {
    frames(1);
    switcher->next = *other;
    frames(1);  // switched during this frame, before the look-at turned
    expectFacing(facing(), {3, 0, 4});
    frames(1);
    expectFacing(facing(), {-2, 0, 1});
}

TEST_F(LookAtTest, MissingTargetLogsAndChangesNothing) {
    look->target.reset();
    frames(2);
    // No frame ran with a target before, so the rotation is still the initial one.
    EXPECT_EQ(look->transform().rotation(), Quaternion::identity());
    EXPECT_TRUE(engine.log().contains("'Defender' (update)"));
}

}  // namespace
}  // namespace kr::test
