/*
 * Checks the distance from a segment to a box and between two segments against values worked out
 * by hand. Each table row names a layout and its distance, and one loop runs them all with a
 * tolerance of 1e-5. A segment with equal ends stands for a point, so the zero-length case is
 * covered too.
 */
#include "platform/physics/CoreDistance.h"

#include <gtest/gtest.h>

namespace kr::physics {
namespace {

struct BoxCase {
    const char* what;
    Segment segment;
    float expected;
};

// A box 2 x 1 x 4 (half extents 1, 0.5, 2) and segments around it.
TEST(CoreDistance, SegmentToBox) {
    // The box is given by half extents alone, so the segments are in its own frame, centred on the
    // origin. The slanted one runs along x + y = 3 and passes the edge at (1, 0.5) at (3 - 1.5) /
    // sqrt(2).
    const Vector3 half{1, 0.5f, 2};
    const BoxCase cases[] = {
        {"a point above the top face", {{0, 1.5f, 0}, {0, 1.5f, 0}}, 1},
        {"a point off a corner", {{2, 1.5f, 3}, {2, 1.5f, 3}}, std::sqrt(3.0f)},
        {"an upright segment beside a side face", {{1.5f, -3, 0}, {1.5f, 3, 0}}, 0.5f},
        {"a segment through the box", {{-5, 0, 0}, {5, 0, 0}}, 0},
        {"a segment ending inside", {{0, 0, 1.5f}, {0, 0, 8}}, 0},
        {"a slanted segment passing an edge", {{3, 0, 0}, {0, 3, 0}}, 1.5f / std::sqrt(2.0f)},
        {"a segment whose middle comes nearest", {{2, 2, -1}, {2, -2, 1}}, 1},
    };
    for (const BoxCase& c : cases)
        EXPECT_NEAR(distanceToBox(c.segment, half), c.expected, 1e-5f) << c.what;
}

struct SegmentCase {
    const char* what;
    Segment a;
    Segment b;
    float expected;
};

TEST(CoreDistance, SegmentToSegment) {
    const Segment upright{{0, 0, 0}, {0, 2, 0}};
    const SegmentCase cases[] = {
        {"side by side", upright, {{0.5f, 0, 0}, {0.5f, 2, 0}}, 0.5f},
        {"one above the other", upright, {{0, 3, 0}, {0, 5, 0}}, 1},
        {"crossing", upright, {{-1, 1, 0}, {1, 1, 0}}, 0},
        {"skew, nearest inside both", upright, {{-1, 1, 1}, {1, 1, 1}}, 1},
        {"a point beside", upright, {{0, 1, 0.7f}, {0, 1, 0.7f}}, 0.7f},
        {"two points", {{0, 0, 0}, {0, 0, 0}}, {{3, 4, 0}, {3, 4, 0}}, 5},
        {"parallel, overlapping ends", upright, {{0, 1, 2}, {0, 4, 2}}, 2},
        {"nearest at an end of each", upright, {{1, 3, 0}, {2, 4, 0}}, std::sqrt(2.0f)},
    };
    for (const SegmentCase& c : cases) {
        EXPECT_NEAR(distanceBetween(c.a, c.b), c.expected, 1e-5f) << c.what;
        // Distance has no direction, so swapping the arguments must give the same result even when
        // only one side is a point.
        EXPECT_NEAR(distanceBetween(c.b, c.a), c.expected, 1e-5f) << c.what << ", swapped";
    }
}

}  // namespace
}  // namespace kr::physics
