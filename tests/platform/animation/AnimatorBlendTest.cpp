/*
 * Checks how a two-dimensional blend turns two parameters into clip weights, root movement and
 * state time. Most tests build a figure with one blend state, set "Walk" and "Side Walk", run one
 * frame and turn the step it moved back into a velocity. The weights are also tested directly,
 * over a ring of points, without an animator.
 */
#include <cmath>

#include "platform/animation/AnimatorFixture.h"

namespace kr::test {
namespace {

constexpr Vector3 kForward{0, 0, 1.5f};
constexpr Vector3 kBack{0, 0, -1.0f};
constexpr Vector3 kRight{1.2f, 0, 0};
constexpr Vector3 kLeft{-1.2f, 0, 0};

// Clips are 1 s loops unless a test changes the length afterwards.
BlendMotion motion(const char* name, float x, float y, Vector3 velocity) {
    return {clip(name, 1.0f, true, velocity), x, y};
}

// The raider's walking: an idle at the centre, a walk in each direction;
// "Side Walk" along x, "Walk" along y.
BlendSpace2D locomotion() {
    return {"Side Walk",
            "Walk",
            {motion("Idle", 0, 0, {}), motion("Walk Forward", 0, 1, kForward),
             motion("Walk Back", 0, -1, kBack), motion("Walk Right", 1, 0, kRight),
             motion("Walk Left", -1, 0, kLeft)}};
}

class AnimatorBlend : public AnimatorFixture {
protected:
    // The root velocity the blend gives for the parameters, in world m/s.
    Vector3 velocityAt(BlendSpace2D space, float walk, float sideWalk) {
        // A fresh figure for each call starts at the origin with no movement behind it. After one
        // frame its position must therefore equal its last step.
        Animator& a = figure(AnimatorControllerBuilder().state("Move", std::move(space)).build());
        a.setFloat("Walk", walk);
        a.setFloat("Side Walk", sideWalk);
        frames(1, kFrame);
        EXPECT_NEAR(distance(a.transform().position(), a.deltaPosition()), 0.0f, 1e-5f)
            << "the animator moves by its step";
        // Undoes the frame length: at 1.5 m/s a frame of 0.25 s moves 0.375 m, and 0.375 / 0.25
        // gives 1.5 again.
        return a.deltaPosition() / kFrame;
    }
    static constexpr float kFrame = 0.25f;
};

void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(AnimatorBlend, ParametersGiveTheBlendedRootVelocity) {
    struct Case {
        float walk, sideWalk;
        Vector3 expected;
    };
    // Weights can be read off the expected values. For Walk -0.25 and Side Walk -0.5 the back walk
    // gets 0.25, the left walk 0.5 and the idle the remaining 0.25, which adds no movement. Points
    // outside the walks are brought back to their edge, so Walk 3 moves no faster than Walk 1.
    const Case cases[] = {
        {1, 0, kForward},
        {0, 1, kRight},
        {-1, 0, kBack},
        {0, -1, kLeft},
        {0.5f, 0.5f, kForward * 0.5f + kRight * 0.5f},  // halfway between two walks, no idle share
        {0.5f, 0, kForward * 0.5f},                     // halfway from idle to the forward walk
        {-0.25f, -0.5f, kBack * 0.25f + kLeft * 0.5f},
        {0, 0, {}},
        {1, 1, kForward * 0.5f + kRight * 0.5f},  // beyond the walks: their edge
        {3, 0, kForward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Walk " << c.walk << ", Side Walk " << c.sideWalk);
        expectNear(velocityAt(locomotion(), c.walk, c.sideWalk), c.expected);
    }
}

// With no side clips the motions lie on one line, and the sideways parameter must have no effect.
// Full sideways gives the idle, and half of both gives half the forward walk.
TEST_F(AnimatorBlend, WalkOnlyBlendDoesNotSlideSideways) {
    const BlendSpace2D walkOnly{"Side Walk",
                                "Walk",
                                {motion("Idle", 0, 0, {}), motion("Walk Forward", 0, 1, kForward),
                                 motion("Walk Back", 0, -1, kBack)}};
    expectNear(velocityAt(walkOnly, 0, 1), {});
    expectNear(velocityAt(walkOnly, 0.5f, 0.5f), kForward * 0.5f);
}

// Covers 48 directions at four distances, from the centre to well beyond the walks. The sum must
// hold there too, or the blended movement would be scaled up or down.
TEST_F(AnimatorBlend, WeightsAlwaysAddUpToOne) {
    const BlendSpace2D space = locomotion();
    // One slot for each of the five motions in locomotion(); adding a motion there means enlarging
    // this.
    float weights[5];
    for (float angle = 0; angle < 360; angle += 7.5f)
        for (float radius : {0.0f, 0.3f, 1.0f, 2.0f}) {
            const float x = radius * std::cos(angle * 3.14159265f / 180),
                        y = radius * std::sin(angle * 3.14159265f / 180);
            blendWeights(space, x, y, weights);
            float sum = 0;
            for (float w : weights) {
                EXPECT_GE(w, 0.0f);
                sum += w;
            }
            EXPECT_NEAR(sum, 1.0f, 1e-5f) << "at (" << x << ", " << y << ")";
        }
}

TEST_F(AnimatorBlend, StateTimeRunsAtTheWeightedLengthOfItsClips) {
    BlendSpace2D space{
        "Side Walk", "Walk", {motion("Idle", 0, 0, {}), motion("Walk Forward", 0, 1, kForward)}};
    space.motions[1].clip.length = 3.0f;
    Animator& a = figure(AnimatorControllerBuilder().state("Move", space).build());
    a.setFloat("Walk", 0.5f);  // half idle (1 s), half forward (3 s): a 2 s round
    // Four frames make 1 s, half of the 2 s round.
    frames(4, kFrame);
    EXPECT_NEAR(a.normalizedTime(), 0.5, 1e-6);
}

}  // namespace
}  // namespace kr::test
