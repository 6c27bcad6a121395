/*
 * Drives two rigs through whole frames: a figure that walks and turns by key presses inside a
 * square, and a body whose touch changes the state of three lines of players. The results are read
 * from transforms and from the state each animator is in. An input or a touch needs a frame to
 * reach the animators, and movement follows the state, so the tests count frames with care.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/AnimationTest.h"
#include "presentation/PlayerTest.h"
#include "tests/presentation/StandsFixture.h"

namespace kr::test {
namespace {

class AnimationTestRig : public StandsTest {
protected:
    AnimationTest* rig = nullptr;

    // May be called again within a test: each call loads a new scene and points `rig` at the new
    // figure, so earlier references to the old one must not be used.
    void build(Vector3 at) {
        load([this, at](Scene& s) {
            GameObject& figure = s.createObject("Figure");
            figure.transform().setPosition(at);
            animate(figure, {"Front", "Idle", "Back"});
            rig = &figure.addComponent<AnimationTest>();
            rig->speed = 0.6f;
            rig->rotationSpeed = 30;
        });
    }
    Transform& figure() const { return rig->transform(); }
    // On return the animator is in its new state, but the figure moved during that frame by its
    // old one. Movement in the new state begins with the next frame.
    void press(Key key) {
        engine.input().pressKey(key);
        frames(1);  // the key goes down; the animator takes the trigger
        engine.input().releaseKey(key);
    }
};

TEST_F(AnimationTestRig, KeepsTheFigureInsideItsSquare) {
    struct Case {
        Vector3 from, kept;
    };
    // The square spans x from -2 to 0 and z from 0 to 2. So (-5, 7) becomes (-2, 2), (3, -1)
    // becomes (0, 0), and (-1, 1) stays. The height is never changed.
    for (const Case& c : {Case{{-5, 1, 7}, {-2, 1, 2}}, Case{{3, 0, -1}, {0, 0, 0}},
                          Case{{-1, 0.5f, 1}, {-1, 0.5f, 1}}}) {
        build(c.from);
        frames(1);
        EXPECT_EQ(figure().position(), c.kept) << c.from.x << ", " << c.from.z;
        EXPECT_EQ(rig->clampedPosition, c.kept);
    }
}

// Facing +z from the middle of the square, F walks it forward while it
// turns left; B walks it back while it turns right; I stops it.
TEST_F(AnimationTestRig, KeysWalkAndTurnTheFigureInTheStateTheyName) {
    build({-1, 0, 1});
    frames(1);
    press(Key::F);
    ASSERT_EQ(stateOf(rig->gameObject()), "Front");
    frames(1);
    const float step = 0.6f * kPresentationFrame;
    EXPECT_NEAR(figure().position().z, 1 + step, 1e-5f);
    // A left turn from 0 goes below zero, and the angle is reported as just under 360.
    EXPECT_NEAR(figure().eulerAngles().y, 360 - 30 * kPresentationFrame, 1e-3f);

    press(Key::B);  // that frame still walks forward, the next ones back
    ASSERT_EQ(stateOf(rig->gameObject()), "Back");
    // Read after the key press, because that frame still carried the figure forward. Only the next
    // frame can show the way back.
    const float z = figure().position().z;
    const float yaw = figure().eulerAngles().y;
    frames(1);
    EXPECT_LT(figure().position().z, z);
    EXPECT_NEAR(figure().eulerAngles().y, yaw + 30 * kPresentationFrame, 1e-3f);

    press(Key::I);
    // Taken after the press for the same reason: the figure still moved during that frame and must
    // stand still from here on.
    const Vector3 stopped = figure().position();
    frames(5);
    EXPECT_EQ(stateOf(rig->gameObject()), "Idle");
    EXPECT_EQ(figure().position(), stopped);
}

TEST_F(AnimationTestRig, AtTheLeftEdgeItGoesIdle) {
    // Starts 0.01 from the edge at x = -2, so a few frames of walking reach it. The figure must
    // then stop there and go idle without a key.
    build({-1.99f, 0, 1});
    figure().setEulerAngles({0, 270, 0});  // facing -x, towards the edge
    frames(1);
    press(Key::F);
    frames(3);
    EXPECT_EQ(stateOf(rig->gameObject()), "Idle");
    EXPECT_FLOAT_EQ(figure().position().x, -2);
}

// A touch by a body of each tag, and what the centre, left and right lines do.
struct TouchCase {
    const char* tag;
    const char* center;
    const char* left;
    const char* right;
};

class PlayerTestRig : public StandsTest, public ::testing::WithParamInterface<TouchCase> {
protected:
    // The centre at half the height puts the capsule's foot at the object's position. Being
    // kinematic, the body stays where the test puts it and does not fall.
    GameObject& body(Scene& s, const std::string& name, Vector3 at) {
        GameObject& o = s.createObject(name);
        o.transform().setPosition(at);
        auto& capsule = o.addComponent<CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        capsule.center = {0, 0.9f, 0};
        o.addComponent<Rigidbody>().isKinematic = true;
        return o;
    }
};

TEST_P(PlayerTestRig, ATouchStepsTheLinesByTheTouchersTag) {
    GameObject *center = nullptr, *left = nullptr, *right = nullptr, *toucher = nullptr;
    load([&](Scene& s) {
        auto& rig = body(s, "Rig", {0, 0, 0}).addComponent<PlayerTest>();
        // Loops over the addresses of the outer pointers, so the players created here can be read
        // after loading.
        for (GameObject** player : {&center, &left, &right}) {
            *player = &s.createObject("Player");
            animate(**player, {"Front", "Back", "Idle"});
        }
        rig.CenterPlayer = {*center};
        rig.leftPlayer = {*left};
        rig.rightPlayer = {*right};
        toucher = &body(s, "Toucher", {0, 0, 3});
        toucher->setTag(GetParam().tag);
    });
    // The bodies start 3 apart, so this frame starts the components without a touch.
    frames(1);
    // With a radius of 0.3 each, the capsules overlap once their centres are less than 0.6 apart;
    // 0.5 brings them into contact.
    toucher->transform().setPosition({0, 0, 0.5f});
    frames(1);
    EXPECT_EQ(stateOf(*center), GetParam().center);
    EXPECT_EQ(stateOf(*left), GetParam().left);
    EXPECT_EQ(stateOf(*right), GetParam().right);
}

// The first three tags each send one line back and the other two to the front, and "End" makes all
// three idle. "Enemy" matches none of them, so the lines keep the "Stand" state they began in.
INSTANTIATE_TEST_SUITE_P(Rigs, PlayerTestRig,
                         ::testing::Values(TouchCase{"CenterF", "Back", "Front", "Front"},
                                           TouchCase{"Right", "Front", "Front", "Back"},
                                           TouchCase{"Left", "Front", "Back", "Front"},
                                           TouchCase{"End", "Idle", "Idle", "Idle"},
                                           TouchCase{"Enemy", "Stand", "Stand", "Stand"}),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace kr::test
