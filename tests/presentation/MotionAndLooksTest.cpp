/*
 * Runs figures in a small scene and checks what their scripts do to them frame by frame. The
 * motion tests give an animator a "Runspeed", step one frame of chosen length and time scale, and
 * compare how far the figure moved along z. The hair tests build a head with a number of styles
 * and read which are shown after the first frame. Scenes must be loaded before objects are
 * created, and scripts take effect only once frames run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/HairController.h"
#include "presentation/RootMotionScript.h"
#include "tests/presentation/StandsFixture.h"

namespace kr::test {
namespace {

struct RunCase {
    const char* name;
    float runspeed;
    float timeScale;
    float frame;  // seconds
    // Distance covered in the one measured frame: 2 * runspeed * timeScale * frame, so "Running"
    // gives 2 * 1.5 * 1 * 0.02 = 0.06.
    float movedZ;
};

class RootMotionScriptTest : public StandsTest, public ::testing::WithParamInterface<RunCase> {};

// The figure's clip walks it forward and sideways by itself; with the
// script attached only "Runspeed" moves it, along world z.
TEST_P(RootMotionScriptTest, DrivesAlongWorldZByRunspeedInGameTime) {
    const RunCase& c = GetParam();
    load();
    GameObject& runner = scene().createObject("Runner");
    runner.transform().setPosition({1, 0.5f, 2});
    runner.transform().setEulerAngles({0, 90, 0});  // facing +x: world z is not its forward
    AnimationClip walk;
    // If the clip's own motion got through, x would drift away from 1 and z would gain more than
    // the script gives it.
    walk.rootVelocity = {1, 0, 3};
    Animator& animator = runner.addComponent<Animator>(controller({}, walk));
    runner.addComponent<RootMotionScript>();
    animator.setFloat("Runspeed", c.runspeed);
    frames(1);  // the first frame starts the animator
    engine.time().setTimeScale(c.timeScale);
    frames(1, c.frame);
    const Vector3 at = runner.transform().position();
    EXPECT_FLOAT_EQ(at.x, 1);
    EXPECT_FLOAT_EQ(at.y, 0.5f);
    // The starting frame already drove the figure, always at time scale 1. For "Running" that is 2
    // * 1.5 / 60 = 0.05, so the measured step begins at z = 2.05.
    EXPECT_NEAR(at.z - (2 + 2 * c.runspeed * kPresentationFrame), c.movedZ, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Motion, RootMotionScriptTest,
                         ::testing::Values(RunCase{"Running", 1.5f, 1, 0.02f, 0.06f},
                                           RunCase{"Paused", 1.5f, 0, 0.02f, 0},
                                           RunCase{"Standing", 0, 1, 0.02f, 0},
                                           RunCase{"Backwards", -1, 1, 0.05f, -0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandsTest, AFigureWithoutAControllerIsNotDriven) {
    load();
    GameObject& runner = scene().createObject("Runner");
    runner.addComponent<Animator>();
    runner.addComponent<RootMotionScript>();
    frames(10);
    EXPECT_EQ(runner.transform().position(), Vector3());
}

class HairControllerTest : public StandsTest {
protected:
    std::vector<GameObject*> styles;
    // A figure with `count` hair styles, all shown as the scene has them.
    void build(int count) {
        // load() runs this builder at once, so styles is filled when build() returns, in the same
        // order as the controller's list.
        load([this, count](Scene& s) {
            GameObject& head = s.createObject("Head");
            auto& hair = head.addComponent<HairController>();
            for (int i = 0; i < count; ++i) {
                styles.push_back(&s.createObject("Hair " + std::to_string(i), &head));
                hair.hairs.emplace_back(styles.back());
            }
        });
    }
    std::vector<bool> shown() const {
        std::vector<bool> out;
        for (const GameObject* style : styles) out.push_back(style->activeSelf());
        return out;
    }
};

TEST_F(HairControllerTest, ShowsOneStyleAtRandom) {
    // Fixes the next random integer, which has to be queued before the frame in which the
    // controller picks; 2 selects the third style.
    engine.random().queueInt(2);
    build(3);
    frames(1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(HairControllerTest, ASingleStyleIsAlwaysShown) {
    build(1);
    // Hidden beforehand, so the check passes only if the controller really switches the style on.
    styles[0]->setActive(false);
    frames(1);
    EXPECT_EQ(shown(), std::vector<bool>{true});
}

TEST_F(HairControllerTest, NoStylesNothingToDo) {
    build(0);
    frames(1);
    EXPECT_EQ(engine.log().errorCount(), 0);
}

}  // namespace
}  // namespace kr::test
