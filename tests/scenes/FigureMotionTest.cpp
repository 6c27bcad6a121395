/*
 * Holds a joystick for a number of frames and checks how the figure's legs, mesh and facing answer
 * to the ground he covers. hold() does the driving in each test: it feeds the stick, runs one
 * frame at a time and adds up what the figure showed on the way. The tests then compare its Walked
 * record with the figure's ClipPose. Each begins a raid or a defence before it touches the stick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/MovePoses.h"
#include "platform/core/PortableMath.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Joystick.h"
#include "scenes/behaviours/ClipPose.h"
#include "tests/scenes/TurnPlayFixture.h"

namespace kr::test {
namespace {

// Figures walk as they move: legs that follow the ground they cover, a
// raider who faces where he goes.
class FigureMotionTest : public TurnPlayFixture {
protected:
    const Mesh* meshOf(const char* figure) {
        return object(figure).getComponent<SkinnedMeshRenderer>()->sharedMesh().get();
    }
    ClipPose& poseOf(const char* figure) { return *object(figure).getComponent<ClipPose>(); }
    // Frames of a stick held at `value`: the ground covered, the meshes shown.
    struct Walked {
        // Net displacement from the first frame to the last, not the length of the path, so it
        // matches the strides only on a straight walk.
        Vector3 moved;
        std::set<const Mesh*> shown;
        float strides = 0;  // strides the legs went through, forwards
    };
    // The stick is given its value again before every frame, and the mesh and stride are read
    // after it, so the starting pose is not counted as shown.
    Walked hold(const char* stickName, const char* figure, Vector2 value, int n) {
        auto& stick = *object(stickName).getComponent<Joystick>();
        Walked w;
        const Vector3 from = object(figure).transform().position();
        float stride = poseOf(figure).stride();
        for (int i = 0; i < n; ++i) {
            stick.holdValue(value);
            frames(1);
            w.shown.insert(meshOf(figure));
            const float now = poseOf(figure).stride();
            // The stride is a phase that wraps at 1, so the step is taken the short way round:
            // from 0.95 to 0.05 is -0.9, which becomes +0.1. Backward steps come out negative.
            // This holds only while the legs move less than half a stride in a frame.
            w.strides += std::remainder(now - stride, 1.0f);
            stride = now;
        }
        w.moved = object(figure).transform().position() - from;
        return w;
    }
};

TEST_F(FigureMotionTest, TheRaidersLegsStrideWithTheGroundHeCoversAndStandWhenHeStops) {
    beginRaid();
    const Walked w = hold("Raid Joystick", "Raider", {0, 1}, 90);
    ASSERT_GT(w.moved.z, 2.0f);
    EXPECT_GE(w.shown.size(), 8u) << "his legs swing through the stride";
    EXPECT_NEAR(w.strides, w.moved.length() / poseOf("Raider").strideLength, 0.1f)
        << "a stride for every stride's length: no sliding";
    object("Raid Joystick").getComponent<Joystick>()->endDrag();
    frames(30);
    EXPECT_EQ(meshOf("Raider"), Mesh::named("Figure").get()) << "feet together, facing ahead";
}

TEST_F(FigureMotionTest, TheRaiderFacesTheWayHeWalksAndBacksAwayFacingTheDefenders) {
    struct Case {
        Vector2 stick;  // x to his right, y ahead
        bool backs;     // his legs stride backwards
    };
    const Case cases[] = {
        {{1, 1}, false}, {{1, 0}, false}, {{-1, 0.2f}, false}, {{0, -1}, true}, {{1, -1}, true},
    };
    beginRaid();
    hold("Raid Joystick", "Raider", {0, 1}, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stick.x << ", " << c.stick.y);
        // This first hold's result is dropped; only the ten frames after the turn are measured.
        hold("Raid Joystick", "Raider", c.stick, 20);  // turned by now
        const Walked w = hold("Raid Joystick", "Raider", c.stick, 10);
        // With x first and z second, 0 degrees is straight ahead and 90 is to +x; the factor turns
        // radians into degrees.
        const float way = math::atan2(w.moved.x, w.moved.z) * 57.29578f;  // he faces +z
        // Backing away, he faces opposite to his movement: a way of 135 degrees gives 315, wrapped
        // to -45.
        const float faced = c.backs ? std::remainder(way + 180, 360.0f) : way;
        // The difference is wrapped too, so that 179.9 and -179.9 count as 0.2 apart.
        EXPECT_NEAR(std::remainder(poseOf("Raider").turn() - faced, 360.0f), 0, 1.0f);
        EXPECT_EQ(w.strides < 0, c.backs);
    }
}

TEST_F(FigureMotionTest, ADefenderSteppingAsideKeepsFacingTheRaiderAndStepsLegOut) {
    beginDefence();
    const Walked w = hold("Defence Joystick", "Player 4", {1, 0}, 40);
    ASSERT_GT(std::abs(w.moved.x), 0.6f);
    EXPECT_EQ(poseOf("Player 4").turn(), 0);
    bool sideSteps = false;
    // Meshes are matched by address, and one side-stepping mesh among those shown is enough.
    for (int step = 0; step < poses::kStrideSteps; ++step)
        sideSteps |= w.shown.count(poses::sideStepping(step).get()) > 0;
    EXPECT_TRUE(sideSteps);
    EXPECT_GE(w.shown.size(), 4u);
}

}  // namespace
}  // namespace kr::test
