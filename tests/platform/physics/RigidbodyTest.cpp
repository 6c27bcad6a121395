#include <gtest/gtest.h>

#include "platform/physics/PhysicsFixture.h"

namespace kr::test::physics {
namespace {

using RigidbodyTest = PhysicsTest;

// A ball let go at 10 m for half a second: 30 steps of 1/60 s.
TEST_F(RigidbodyTest, OnlyADynamicBodyWithGravityFalls) {
    struct Case {
        const char* what;
        bool kinematic;
        bool gravity;
        bool falls;
    };
    const Case cases[] = {
        {"dynamic with gravity", false, true, true},
        {"dynamic without gravity", false, false, false},
        {"kinematic with gravity", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadEmptyScene();
        GameObject& b = ball("Ball", {1, 10, 2});
        auto& body = *b.getComponent<Rigidbody>();
        body.isKinematic = c.kinematic;
        body.useGravity = c.gravity;
        frames(30);
        const Vector3 at = b.transform().position();
        EXPECT_FLOAT_EQ(at.x, 1);
        EXPECT_FLOAT_EQ(at.z, 2);
        if (c.falls) {
            // Stepwise: v grows by g/60 each step, then moves the ball.
            EXPECT_NEAR(at.y, 10 - 9.81f * 30 * 31 / 2 / 3600, 1e-3f);
            EXPECT_NEAR(body.velocity.y, -9.81f / 2, 1e-3f);
        } else {
            EXPECT_FLOAT_EQ(at.y, 10);
        }
    }
}

// A zone on a child of a moving body is where the body went this step when
// the touches are measured: it meets a line on the step that brought it there.
TEST_F(RigidbodyTest, ZoneCarriedByADynamicBodyMeetsWhatItsStepReached) {
    GameObject& b = ball("Ball", {0, 1, 0});
    auto& body = *b.getComponent<Rigidbody>();
    body.useGravity = false;
    body.velocity = {6, 0, 0};  // 10 cm a step
    GameObject& sensor = scene().createObject("Sensor", &b);
    auto& reach = sensor.addComponent<SphereCollider>();
    reach.radius = 0.25f;
    reach.isTrigger = true;
    GameObject& mark = object("Mark", "Mark", {1, 1, 0});
    auto& box = mark.addComponent<BoxCollider>();
    box.size = {0.05f, 1, 1};
    box.pushes = false;
    float reachedAt = 0;
    listen(sensor).onEnter = [&](Collider&) { reachedAt = b.transform().position().x; };
    for (int i = 0; i < 20 && reachedAt == 0; ++i) frames(1);
    const float nearSide = 1 - 0.025f - 0.01f - 0.25f;  // where the sensor starts to touch
    EXPECT_GE(reachedAt, nearSide);
    EXPECT_LT(reachedAt - 0.1f, nearSide);  // not a step late
}

TEST_F(RigidbodyTest, AddForceActsOverTheNextStepOnly) {
    GameObject& b = ball("Ball", {0, 5, 0});
    auto& body = *b.getComponent<Rigidbody>();
    body.useGravity = false;
    body.mass = 2;
    body.addForce({6, 0, 0});
    body.addForce({6, 0, 0});  // forces add up
    frames(1);
    const float v = 12.0f / 2 / 60;  // F / m x step
    EXPECT_NEAR(body.velocity.x, v, 1e-6f);
    EXPECT_NEAR(b.transform().position().x, v / 60, 1e-6f);
    frames(59);
    EXPECT_NEAR(body.velocity.x, v, 1e-6f);
    EXPECT_NEAR(b.transform().position().x, v, 1e-5f);
}

TEST_F(RigidbodyTest, ReleasedKinematicBodyTakesGravityAndThePushOfTheSameFrame) {
    GameObject& b = ball("Ball", {0, 5, 0});
    auto& body = *b.getComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    body.addForce({0, 1000, 0});  // a kinematic body drops what it is given
    frames(5);
    EXPECT_FLOAT_EQ(b.transform().position().y, 5);

    body.isKinematic = false;
    body.useGravity = true;
    body.addForce({0, 100, 0});
    frames(1);
    EXPECT_NEAR(body.velocity.y, (100 - 9.81f) / 60, 1e-5f);
}

TEST_F(RigidbodyTest, MadeKinematicItStopsAndStaysWhereItsTransformSays) {
    GameObject& b = ball("Ball", {0, 10, 0});
    auto& body = *b.getComponent<Rigidbody>();
    frames(20);
    body.isKinematic = true;
    frames(1);
    EXPECT_EQ(body.velocity, Vector3::zero());
    b.transform().setPosition({3, 4, 5});
    frames(10);
    EXPECT_EQ(b.transform().position(), Vector3(3, 4, 5));
    body.isKinematic = false;
    frames(1);
    EXPECT_NEAR(body.velocity.y, -9.81f / 60, 1e-5f);  // falls again from rest
}

TEST_F(RigidbodyTest, WritingTheTransformOfADynamicBodyMovesItAndKeepsItsVelocity) {
    GameObject& b = ball("Ball", {0, 5, 0});
    auto& body = *b.getComponent<Rigidbody>();
    body.useGravity = false;
    body.velocity = {6, 0, 0};
    frames(10);
    EXPECT_NEAR(b.transform().position().x, 1.0f, 1e-5f);
    b.transform().setPosition({-4, 2, 0});
    frames(10);
    EXPECT_NEAR(b.transform().position().x, -3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(b.transform().position().y, 2);
    EXPECT_NEAR(body.velocity.x, 6, 1e-5f);
}

TEST_F(RigidbodyTest, BallLandsOnTheFloorWithOneContactAndRests) {
    GameObject& floor = object("Floor", "Ground", {0, -0.5f, 0});
    floor.addComponent<BoxCollider>().size = {20, 1, 20};
    GameObject& b = ball("Ball", {0, 2, 0}, 0.25f);
    listen(b);
    frames(180);  // a fall of well under a second, then two seconds of rest
    EXPECT_EQ(texts(), std::vector<std::string>{"Ball contact Floor/Ground"});
    EXPECT_NEAR(b.transform().position().y, 0.25f, 0.02f);
}

TEST_F(RigidbodyTest, FreezeRotationKeepsAPushedFigureUpright) {
    GameObject& raider = figure("Raider", "Player", {0, 0.05f, 0});
    auto& body = *raider.getComponent<Rigidbody>();
    body.isKinematic = false;
    body.freezeRotation = true;
    GameObject& floor = object("Floor", "Ground", {0, -0.5f, 0});
    floor.addComponent<BoxCollider>().size = {20, 1, 20};
    GameObject& defender = figure("Defender", "Enemy", {0, 0, 1.0f});
    walk(defender, {0, 0, 0.3f}, 20);  // walks into the raider and shoves it
    EXPECT_LT(raider.transform().position().z, -0.2f);
    EXPECT_LT(angleBetween(raider.transform().rotation(), Quaternion::identity()), 0.01f);
}

}  // namespace
}  // namespace kr::test::physics
