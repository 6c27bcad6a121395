/*
 * Plays scripted pointer input against two on-screen sticks and checks their values, their events
 * and which pointer holds which stick. Tests queue presses, moves and releases on the script, and
 * runAll plays them through the engine. The fixture's listeners on the raid stick gather each
 * dragged value and count releases; the defence stick is read only through its value.
 */
#include "platform/ui/Joystick.h"

#include <gtest/gtest.h>

#include "platform/ScriptedInput.h"
#include "platform/render/SceneBuilderFixture.h"
#include "platform/ui/UiRect.h"

namespace kr::test {
namespace {

// Two sticks of radius 100: raid at canvas (200, 500), defence at (1080, 500).
class JoystickTest : public SceneBuilderFixture {
protected:
    void SetUp() override {
        build([](Scene& s) {
            for (auto [name, x] : {std::pair{"Raid", 200.0f}, std::pair{"Defence", 1080.0f}}) {
                GameObject& o = s.createObject(name);
                // The square's corner lies 100 left of and above the centre: for x = 200 it spans
                // 100 to 300 across and 400 to 600 down.
                o.addComponent<UiRect>(UiRect::Anchor::TopLeft, Vector2{x - 100, 400},
                                       Vector2{200, 200});
                o.addComponent<Joystick>();
            }
        });
        raid = scene().find("Raid")->getComponent<Joystick>();
        defence = scene().find("Defence")->getComponent<Joystick>();
        raid->onDrag.add([this] { drags.push_back(raid->value()); });
        raid->onRelease.add([this] { ++releases; });
    }
    Joystick* raid = nullptr;
    Joystick* defence = nullptr;
    std::vector<Vector2> drags;
    int releases = 0;
    ScriptedInput script{engine};
};

TEST_F(JoystickTest, ValueIsTheThumbOffsetInRadiiKeptInTheCircle) {
    struct Case {
        Vector2 to;
        Vector2 value;
    };
    // A value is the offset from the centre divided by 100, with y turned round. (500, 800) is off
    // by (300, 300), longer than the radius, so it is cut to length 1 in the same direction.
    const std::vector<Case> cases = {
        {{200, 500}, {0, 0}},
        {{250, 500}, {0.5f, 0}},
        {{200, 400}, {0, 1}},  // up the screen is +y
        {{200, 560}, {0, -0.6f}},
        {{500, 500}, {1, 0}},  // far outside: clamped to the rim
        {{500, 800}, {0.70711f, -0.70711f}},
    };
    for (const Case& c : cases) {
        script.press({200, 500}).moveTo(c.to).runAll();
        EXPECT_NEAR(raid->value().x, c.value.x, 1e-4f) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(raid->value().y, c.value.y, 1e-4f) << c.to.x << "," << c.to.y;
        EXPECT_LE(raid->value().length(), 1 + 1e-5f);
        // Lets go so that the next case's press finds a free stick.
        script.release(c.to).runAll();
    }
}

TEST_F(JoystickTest, DragRaisesEachFrameAndReleaseOnceWithValueZero) {
    script.drag({200, 500}, {260, 500}, 3, 0, false).idle(2).runAll();
    ASSERT_EQ(drags.size(), 6u);  // the press frame, three moves, two held frames
    EXPECT_NEAR(drags.back().x, 0.6f, 1e-4f);
    EXPECT_EQ(releases, 0);

    script.release({260, 500}).idle(3).runAll();
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(raid->value(), Vector2(0, 0));
    EXPECT_FALSE(raid->dragging());
    EXPECT_EQ(drags.size(), 6u);
}

TEST_F(JoystickTest, TurningTheStickOffWhileDraggedReleasesIt) {
    script.press({200, 500}).moveTo({300, 500}).runAll();
    // No frame runs before the checks below, so the release must happen inside this call.
    raid->gameObject().setActive(false);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(raid->value(), Vector2(0, 0));
    // The same pointer's later moves and release change nothing.
    raid->gameObject().setActive(true);
    script.moveTo({250, 450}).release({250, 450}).runAll();
    EXPECT_EQ(raid->value(), Vector2(0, 0));
    EXPECT_EQ(releases, 1);
}

TEST_F(JoystickTest, TwoPointersWorkTwoSticks) {
    script.press({200, 500}, 1)
        .press({1080, 500}, 2)
        .moveTo({200, 450}, 1)
        .moveTo({1180, 500}, 2)
        .runAll();
    EXPECT_NEAR(raid->value().y, 0.5f, 1e-4f);
    EXPECT_NEAR(defence->value().x, 1.0f, 1e-4f);
    script.release({200, 450}, 1).runAll();
    EXPECT_EQ(raid->value(), Vector2(0, 0));
    EXPECT_NEAR(defence->value().x, 1.0f, 1e-4f);
    // A press outside the circle but inside its square does not grab the stick.
    script.release({1180, 500}, 2).press({110, 410}, 3).moveTo({150, 500}, 3).runAll();
    // (110, 410) is 90 off on both axes, about 127 from the centre, and moving inside the circle
    // later does not grab the stick either.
    EXPECT_FALSE(raid->dragging());
}

}  // namespace
}  // namespace kr::test
