#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "content/MovePoses.h"
#include "defence/TeamBNCPController.h"
#include "platform/animation/Animator.h"
#include "platform/core/PortableMath.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Joystick.h"
#include "raid/Identy.h"
#include "scenes/match/MatchScene.h"
#include "scenes/match/MatchTuning.h"
#include "scenes/match/behaviours/ClipPose.h"
#include "tests/scenes/match/TurnPlayFixture.h"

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
        Vector3 moved;
        std::set<const Mesh*> shown;
        float strides = 0;  // strides the legs went through, forwards
    };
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
    // In this order: the last goes aside straight after backing away.
    const Case cases[] = {
        {{1, 1}, false}, {{1, 0}, false}, {{-1, 0.2f}, false},
        {{0, -1}, true}, {{1, -1}, true}, {{-1, 0}, false},
    };
    beginRaid();
    hold("Raid Joystick", "Raider", {0, 1}, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stick.x << ", " << c.stick.y);
        hold("Raid Joystick", "Raider", c.stick, 20);  // turned by now
        const Walked w = hold("Raid Joystick", "Raider", c.stick, 10);
        const float way = math::atan2(w.moved.x, w.moved.z) * 57.29578f;  // he faces +z
        const float faced = c.backs ? std::remainder(way + 180, 360.0f) : way;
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
    for (int step = 0; step < poses::kStrideSteps; ++step)
        sideSteps |= w.shown.count(poses::sideStepping(step).get()) > 0;
    EXPECT_TRUE(sideSteps);
    EXPECT_GE(w.shown.size(), 4u);
}

// Bodies that touch without pushing would walk through each other; they
// keep apart instead, but never so far that a touch or a hold is lost.
class BodySpacingTest : public FigureMotionTest {
protected:
    const MatchTuning tuning{};
    // Frames a defender's hold takes to land once he goes for it: his wind-up, then the grab.
    const int toHold = static_cast<int>(60 * (MatchSettings{}.levels.normal.windUpSeconds + 0.5f));
    float apart(const char* a, const char* b) {
        Vector3 gap = object(a).transform().position() - object(b).transform().position();
        gap.y = 0;
        return gap.length();
    }
};

TEST_F(BodySpacingTest, TheRaiderWalkingIntoADefenderMeetsHisBodyTouchesHimAndCanBeHeld) {
    struct Case {
        const char* what;
        bool holdsWhenClose;  // the defender's own hold is still to come
    };
    const Case cases[] = {{"a defender who already tried his hold", false},
                          {"a defender ready to hold", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.random().queueInt(30);  // the touch alone draws no hold
        beginRaid();
        walkForward(60);
        GameObject& defender = object("Enemy 4");  // no grabber of his own
        if (!c.holdsWhenClose) defender.getComponent<Animator>()->setSpeed(0);  // stands still
        defender.transform().setPosition(object("Raider").transform().position() +
                                         Vector3{0.1f, 0, 1.2f});
        defender.getComponent<TeamBNCPController>()->canHold = !c.holdsWhenClose;
        const Vector3 stands = defender.transform().position();
        float nearest = 10;
        auto& stick = *object("Raid Joystick").getComponent<Joystick>();
        for (int i = 0; i < 60 + toHold && !raider().isCatched; ++i) {
            stick.holdValue({0, 1});
            frames(1);
            nearest = std::min(nearest, apart("Raider", "Enemy 4"));
        }
        EXPECT_TRUE(defender.getComponent<Identy>()->isTouched);
        EXPECT_EQ(raider().isCatched, c.holdsWhenClose);
        if (!c.holdsWhenClose) {
            EXPECT_GE(nearest, tuning.raiderSpacing - 0.01f) << "not through his body";
            EXPECT_EQ(defender.transform().position(), stands) << "he stands his ground";
        }
    }
}

TEST_F(BodySpacingTest, AHoldTakesTheDefenderInToTheRaider) {
    beginRaid();
    walkForward(60);
    GameObject& defender = object("Enemy 4");
    defender.transform().setPosition(object("Raider").transform().position() + Vector3{0, 0, 0.9f});
    defender.getComponent<TeamBNCPController>()->Hold();
    float nearest = 10;
    for (int i = 0; i < toHold; ++i) {
        frames(1);
        nearest = std::min(nearest, apart("Raider", "Enemy 4"));
    }
    EXPECT_TRUE(raider().isCatched) << "the hold lands";
    EXPECT_LT(nearest, tuning.raiderSpacing) << "his arms close round the raider";
}

TEST_F(BodySpacingTest, TwoDefendersOnOneSpotStepApartHalfEach) {
    beginDefence();
    GameObject& a = object("Player 4");
    GameObject& b = object("Player 5");
    const Vector3 spot = b.transform().position() + Vector3{0.2f, 0, 0};
    a.transform().setPosition(spot);
    frames(1);
    EXPECT_NEAR(apart("Player 4", "Player 5"), tuning.defenderSpacing, 0.01f);
    const Vector3 middle = (a.transform().position() + b.transform().position()) * 0.5f;
    EXPECT_NEAR(middle.x, spot.x - 0.1f, 0.01f);
}

}  // namespace
}  // namespace kr::test
