// Fading objects out and in: the material presets around a fade, the alpha
// steps frame by frame, all together or one after another.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "presentation/PresentationFixture.h"

namespace kr::test {
namespace {

// A material's settings as the standard surface shader's codes.
struct Preset {
    int mode;
    int srcBlend;
    int dstBlend;
    bool zWrite;
    bool alphaTest;
    bool alphaBlend;
    bool alphaPremultiply;
    int renderQueue;
    // Compares all eight settings, so a preset check fails when even one blend code, keyword or
    // queue number differs.
    bool operator==(const Preset&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints with it when a comparison fails.
// The three keyword flags run together as digits, so kFade reads "mode 2, blend 5/10, zWrite 0,
// keywords 010, queue 3000".
void PrintTo(const Preset& p, std::ostream* os) {
    *os << "mode " << p.mode << ", blend " << p.srcBlend << "/" << p.dstBlend << ", zWrite "
        << p.zWrite << ", keywords " << p.alphaTest << p.alphaBlend << p.alphaPremultiply
        << ", queue " << p.renderQueue;
}

constexpr Preset kFade{2, 5, 10, false, false, true, false, 3000};
constexpr Preset kOpaque{0, 1, 0, true, false, false, false, 2000};

// The braces fill Preset by position, so this order must match its fields; two swapped bools would
// still compile.
Preset presetOf(const Material& m) {
    return {static_cast<int>(m.mode),
            static_cast<int>(m.srcBlend),
            static_cast<int>(m.dstBlend),
            m.zWrite,
            m.isKeywordEnabled("_ALPHATEST_ON"),
            m.isKeywordEnabled("_ALPHABLEND_ON"),
            m.isKeywordEnabled("_ALPHAPREMULTIPLY_ON"),
            m.renderQueue};
}

float alphaOf(const GameObject& o) {
    return drawn(o).color.a;
}

class FadeTest : public PresentationTest {
protected:
    void SetUp() override {
        // The base loads the scene that painted() creates objects in, so it has to run before the
        // boxes are made.
        PresentationTest::SetUp();
        for (const char* name : {"A", "B", "C"})
            boxes_.emplace_back(painted(name, {1, 0.5f, 0, 1}));
    }
    GameObject& box(std::size_t i) { return *boxes_[i]; }
    // One frame at a time, the alphas of all boxes after each.
    std::vector<std::vector<float>> alphasOver(int count) {
        // seen[f][b] is the alpha of box b after frame f + 1, so seen[0] already holds the result
        // of one frame.
        std::vector<std::vector<float>> seen;
        for (int f = 0; f < count; ++f) {
            frames(1);
            seen.push_back({alphaOf(box(0)), alphaOf(box(1)), alphaOf(box(2))});
        }
        return seen;
    }

    ObjectList boxes_;
};

TEST_F(FadeTest, LinearFadeOutTakesEveryObjectFromOneToNothingInFadeTime) {
    const ObjectList two{box(0), box(1)};
    start(actions.FadeObjectLinear(false, 2, 0, two));
    // The first frame puts the preset on and leaves alpha at 1. Each later one takes off (1/60) /
    // 2 = 1/120, so 61 frames in all give 1 - 60/120 = 0.5.
    frames(1);
    for (int i : {0, 1}) {
        EXPECT_EQ(presetOf(drawn(box(i))), kFade);
        EXPECT_FLOAT_EQ(alphaOf(box(i)), 1);
    }
    EXPECT_EQ(presetOf(drawn(box(2))), kOpaque) << "not in the list";
    frames(60);
    EXPECT_NEAR(alphaOf(box(0)), 0.5f, 1e-4f) << "down by frame time / fade time each frame";
    frames(60);
    EXPECT_NEAR(alphaOf(box(0)), 0, 0.01f);
    // Rounding can leave alpha slightly to either side of 0 after 120 steps, so a few spare frames
    // let the routine finish before the running count is read.
    frames(5);
    EXPECT_EQ(scene().routines().runningCount(), 0u);
    for (int i : {0, 1}) {
        EXPECT_EQ(presetOf(drawn(box(i))), kFade) << "faded out stays in the fade preset";
        EXPECT_GT(alphaOf(box(i)), -0.01f);
        EXPECT_LT(alphaOf(box(i)), 0.01f);
        EXPECT_EQ(drawn(box(i)).color.g, 0.5f) << "colour kept";
    }
}

TEST_F(FadeTest, LinearFadeInAfterAFadeOutBringsTheObjectsBackOpaque) {
    const ObjectList two{box(0), box(1)};
    start(actions.FadeObjectLinear(false, 0.5f, 0, two));
    // A half-second fade needs about 31 frames, so after 40 the objects are out and still in the
    // fade preset when the fade-in starts.
    frames(40);
    start(actions.FadeObjectLinear(true, 1, 0, two));
    frames(1);
    EXPECT_FLOAT_EQ(alphaOf(box(0)), 0);
    EXPECT_EQ(presetOf(drawn(box(0))), kFade) << "still blended while it fades in";
    frames(30);
    EXPECT_NEAR(alphaOf(box(1)), 0.5f, 1e-4f);
    // With the 30 before, these make 61 steps of 1/60, enough to pass 1 and let the routine put
    // the opaque preset back.
    frames(31);
    for (int i : {0, 1}) {
        EXPECT_EQ(presetOf(drawn(box(i))), kOpaque);
        EXPECT_GE(alphaOf(box(i)), 0.99f);
    }
}

TEST_F(FadeTest, FadeInOnAnOpaqueMaterialStaysOpaqueUntilItEnds) {
    const ObjectList one{box(2)};
    start(actions.FadeObjectLinear(true, 1, 0, one));
    // Frame 1 sets alpha to 0 and 29 steps follow: 29/60 = 0.483, inside the 0.02 tolerance.
    frames(30);
    EXPECT_EQ(presetOf(drawn(box(2))), kOpaque);
    EXPECT_NEAR(alphaOf(box(2)), 0.5f, 0.02f);
}

TEST_F(FadeTest, OneByOneFadeOutTakesEachObjectInTurnWithoutAFrameBetween) {
    start(actions.FadeObjectOneByOne(false, 0.5f, 0, boxes_));
    const auto seen = alphasOver(95);
    for (int i : {0, 1, 2}) EXPECT_EQ(presetOf(drawn(box(i))), kFade) << "all at the start";
    EXPECT_EQ(seen[0], (std::vector<float>{1, 1, 1}));
    // A takes frames 1 to 31 (half a second of 1/60 s steps, to past 0).
    EXPECT_NEAR(seen[15][0], 0.5f, 1e-4f);
    EXPECT_EQ(seen[15][1], 1);
    // The frame A's alpha went past the end, B starts at 1.
    int handOver = -1;
    // B first drops below 1 one frame after its turn starts, so f - 1 is the frame it took over.
    // If it never drops, handOver stays -1 and the ASSERT stops the test before it serves as an
    // index.
    for (int f = 1; f < 95 && handOver < 0; ++f)
        if (seen[f][1] < 1) handOver = f - 1;
    ASSERT_GE(handOver, 29);
    EXPECT_LE(handOver, 31);
    EXPECT_EQ(seen[handOver][0], seen[handOver - 1][0]) << "A's last alpha stays";
    EXPECT_NEAR(seen[handOver][0], 0, 0.01f);
    EXPECT_EQ(seen[handOver][1], 1);
    EXPECT_NEAR(seen[handOver + 30][2], 1, 1e-6f) << "C waits for B";
    // Three turns of about 31 frames end near frame 93, so the last of the 95 samples finds C
    // faded out.
    EXPECT_NEAR(seen[94][2], 0, 0.02f);
}

TEST_F(FadeTest, OneByOneFadeInEndsWithEveryObjectOpaque) {
    start(actions.FadeObjectOneByOne(false, 0.25f, 0, boxes_));
    frames(60);
    start(actions.FadeObjectOneByOne(true, 0.25f, 0, boxes_));
    // At 0.25 s an object, each step is 1/15. A stands at 14/15 = 0.93 in seen[14], and C starts
    // after about 32 frames, so the 40th finds it part way.
    const auto seen = alphasOver(40);
    EXPECT_EQ(seen[0][0], 0);
    EXPECT_GT(seen[14][0], 0.9f);
    EXPECT_NEAR(seen[14][1], 0, 1e-6f) << "B waits for A";
    EXPECT_GT(seen[39][2], 0) << "C under way";
    EXPECT_EQ(presetOf(drawn(box(0))), kFade) << "opaque only once all are in";
    frames(15);
    for (int i : {0, 1, 2}) EXPECT_EQ(presetOf(drawn(box(i))), kOpaque);
}

// Through what the front end paints: a camera 6 m behind the boxes.
TEST_F(FadeTest, HalfFadedObjectIsDrawnSeeThroughAfterTheOpaqueOnes) {
    object("Camera", {0, 0, -6}).addComponent<Camera>();
    const ObjectList one{box(0)};
    start(actions.FadeObjectLinear(false, 1, 0, one));
    frames(31);
    int fadedTriangles = 0;
    // The world list holds variants; get_if gives null for items that are not triangles, and those
    // are skipped.
    for (const WorldItem& item : buildDrawList(scene()).world) {
        const auto* t = std::get_if<WorldTriangle>(&item);
        if (!t) continue;
        if (t->object == "A") {
            ++fadedTriangles;
            EXPECT_NEAR(t->color.a, 0.5f, 0.01f);
            EXPECT_EQ(t->queue, 3000);
        } else {
            EXPECT_EQ(t->color.a, 1) << t->object;
        }
    }
    // Without this count the test would also pass if A were not drawn at all.
    EXPECT_GT(fadedTriangles, 0);
}

TEST_F(FadeTest, PauseHoldsTheAlpha) {
    start(actions.FadeObjectLinear(false, 1, 0, boxes_));
    frames(30);
    const float held = alphaOf(box(0));
    // The fade steps by game time, so at time scale 0 a frame takes off nothing and alpha must
    // match exactly, without a tolerance.
    engine_.time().setTimeScale(0);
    frames(30);
    EXPECT_EQ(alphaOf(box(0)), held);
    engine_.time().setTimeScale(1);
    frames(10);
    EXPECT_LT(alphaOf(box(0)), held);
}

TEST_F(FadeTest, OwnerGoingInactiveLeavesTheFadePartWay) {
    start(actions.FadeObjectLinear(false, 1, 0, boxes_));
    frames(30);
    // The routine was started on the owner's behaviour and stops with it. Nothing finishes the
    // fade or restores the opaque preset, so alpha stays near 1 - 29/60 = 0.52.
    owner().setActive(false);
    const float left = alphaOf(box(0));
    frames(60);
    EXPECT_EQ(alphaOf(box(0)), left);
    EXPECT_EQ(presetOf(drawn(box(0))), kFade);
}

TEST_F(FadeTest, ColourChangedDuringAFadeKeepsItsColourButNotItsAlpha) {
    const ObjectList one{box(0)};
    start(actions.FadeObjectLinear(false, 1, 0, one));
    frames(10);
    // The new colour asks for alpha 1 while the fade stands at 1 - 9/60 = 0.85. The fade is still
    // running, so blue comes from one routine and alpha from the other.
    start(actions.ColorChange({0, 0, 1, 1}, 0, one));
    frames(2);
    EXPECT_EQ(drawn(box(0)).color.b, 1);
    EXPECT_LT(alphaOf(box(0)), 1);
}

}  // namespace
}  // namespace kr::test
