#include <gtest/gtest.h>

#include "platform/physics/PhysicsFixture.h"

namespace kr::test::physics {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, BeginsOnceWhileTouchingAndAgainAfterSeparating) {
    GameObject& raider = figure("Raider", "Player", {0, 0, 3.0f});
    GameObject& point = line("Point", 3.75f);
    Listener& heard = listen(raider);
    listen(point);

    walk(raider, {0, 0, 3.75f}, 20);  // onto the line
    frames(30);                       // and standing on it
    EXPECT_EQ(count("Raider contact Point/Point"), 1);
    EXPECT_EQ(count("Point contact Raider/Player"), 1);
    // The foot of the capsule meets the line's near top edge: the normal
    // points back and up at the raider, the point lies on that edge.
    EXPECT_LT(heard.lastNormal.z, -0.1f);
    EXPECT_GT(heard.lastNormal.y, 0.1f);
    EXPECT_NEAR(heard.lastNormal.length(), 1.0f, 1e-4f);
    EXPECT_NEAR(heard.lastPoint.z, 3.725f, 0.02f);
    EXPECT_NEAR(heard.lastPoint.y, 0.02f, 0.02f);

    walk(raider, {0, 0, 3.0f}, 20);
    walk(raider, {0, 0, 3.75f}, 20);
    EXPECT_EQ(count("Raider contact Point/Point"), 2);
    EXPECT_EQ(count("Point contact Raider/Player"), 2);
}

TEST_F(ContactTest, KinematicFigureWalkedByItsTransformBeginsWhenItReachesTheLine) {
    GameObject& raider = figure("Raider", "Player", {0, 0, 3.0f});
    listen(raider);
    line("Point", 3.75f);

    // The capsule's rounded foot reaches the line's top edge (z 3.725, 2 cm
    // up) 13 cm ahead of its axis: 3 cm short at z 3.55, in at z 3.65.
    walk(raider, {0, 0, 3.55f}, 8);
    EXPECT_TRUE(texts().empty());
    walk(raider, {0, 0, 3.65f}, 1);
    EXPECT_EQ(framesOf("Raider contact Point/Point"), std::vector<std::uint64_t>{frameCount()});
}

TEST_F(ContactTest, FiguresTouchingEachOtherBothHearTheOthersNameAndTag) {
    GameObject& raider = figure("Raider", "Player", {0, 0, 3.0f});
    GameObject& defender = figure("Defender", "Enemy", {0, 0, 4.5f});
    listen(raider);
    listen(defender);

    walk(raider, {0, 0, 4.0f}, 20);  // capsules of 0.3 m meet at 0.6 m apart
    EXPECT_EQ(texts(), (std::vector<std::string>{"Raider contact Defender/Enemy",
                                                 "Defender contact Raider/Player"}));
}

// A painted line reports the touch but never stops a body walking over it,
// and players who do not push let each other come close enough to grab.
TEST_F(ContactTest, ASolidThatDoesNotPushStillReportsTheTouch) {
    GameObject& raider = figure("Raider", "Player", {0, 0, -1.0f});
    Rigidbody& body = *raider.getComponent<Rigidbody>();
    body.isKinematic = false;
    body.useGravity = false;
    body.freezeRotation = true;
    listen(raider);
    GameObject& centre = object("Centre", "Center", {0, 1, 0});
    auto& wall = centre.addComponent<BoxCollider>();
    wall.size = {10, 2, 0.1f};
    wall.pushes = false;

    walk(raider, {0, 0, 1.0f}, 40);
    EXPECT_EQ(texts(), std::vector<std::string>{"Raider contact Centre/Center"});
    EXPECT_NEAR(raider.transform().position().z, 1.0f, 0.01f)
        << "walked through, not held at the wall";
}

// Which sides carry a Rigidbody decides whether a touch is reported at all.
TEST_F(ContactTest, NeedsARigidBodyOnOneSide) {
    struct Case {
        const char* what;
        bool figureBody;
        bool lineBody;
        bool figureOnChildOfBody;
        int begins;
    };
    const Case cases[] = {
        {"neither side has a body", false, false, false, 0},
        {"the figure has one", true, false, false, 1},
        {"only the line has one", false, true, false, 1},
        {"the figure's collider is on a child of a body", false, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hearing_.clear();
        loadEmptyScene();
        GameObject& raider = figure("Raider", "Player", {0, 0, 3.0f}, c.figureBody);
        if (c.figureOnChildOfBody) {
            GameObject& rig = object("Rig", "Untagged", {0, 0, 3.0f});
            rig.addComponent<Rigidbody>().isKinematic = true;
            raider.transform().setParent(&rig.transform());
        }
        GameObject& point = line("Point", 3.75f);
        if (c.lineBody) point.addComponent<Rigidbody>().isKinematic = true;
        listen(raider);

        walk(c.figureOnChildOfBody ? *scene().find("Rig") : raider, {0, 0, 3.75f}, 10);
        EXPECT_EQ(count("Raider contact Point/Point"), c.begins);
    }
}

}  // namespace
}  // namespace kr::test::physics
