// The simulation's trigonometry: as close to the maths library as a double
// allows, right in every quadrant and at the edges, and the same bits on
// every build (the browser build links another maths library).

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/PortableMath.h"

namespace kr::test {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Within a few units in the last place of the larger of the value and 1.
void expectClose(double ours, double reference, const char* what, double at) {
    const double tolerance =
        8 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(reference));
    EXPECT_NEAR(ours, reference, tolerance) << what << "(" << at << ")";
}

TEST(PortableMath, SinCosTanFollowTheMathsLibraryOverManyTurns) {
    for (double x :
         {0.0, 1e-9, 0.3, 0.785398, 0.7853982, 1.0, 1.5707963267948966, 2.0, 3.141592653589793,
          -2.5, 4.71238898, 6.283185307179586, 10.0, -57.3, 100.0, 1000.5, -12345.678, 1.5e6}) {
        expectClose(math::sin(x), std::sin(x), "sin", x);
        expectClose(math::cos(x), std::cos(x), "cos", x);
        if (std::fabs(std::cos(x)) > 1e-3) expectClose(math::tan(x), std::tan(x), "tan", x);
    }
}

TEST(PortableMath, FloatVersionsAreWithinOneStepOfTheMathsLibrary) {
    for (float x : {0.25f, -0.7f, 1.2f, 2.9f, -3.1f, 45.0f * 3.14159265f / 180.0f, 17.5f, 300.0f}) {
        EXPECT_NEAR(math::sin(x), std::sin(x), std::nextafter(1.0f, 2.0f) - 1.0f) << x;
        EXPECT_NEAR(math::cos(x), std::cos(x), std::nextafter(1.0f, 2.0f) - 1.0f) << x;
    }
}

TEST(PortableMath, Atan2InEveryQuadrantAndOnTheAxes) {
    struct Case {
        double y, x;
    };
    for (const Case c :
         {Case{0.3, 0.8}, {0.8, 0.3},     {1, 1},          {0.3, -0.8},  {-0.3, -0.8},
          {-0.8, 0.3},    {1e-12, 1},     {1, 1e-12},      {5, 0},       {-5, 0},
          {0, 5},         {0, -5},        {1e300, 1e-300}, {kInf, 1},    {1, -kInf},
          {kInf, kInf},   {-kInf, -kInf}, {0.0, -0.0},     {-0.0, -0.0}, {-0.0, 0.0}}) {
        const double ours = math::atan2(c.y, c.x);
        const double reference = std::atan2(c.y, c.x);
        expectClose(ours, reference, "atan2 y", c.y);
        EXPECT_EQ(std::signbit(ours), std::signbit(reference)) << c.y << ", " << c.x;
    }
    EXPECT_TRUE(std::isnan(math::atan2(std::nan(""), 1.0)));
}

TEST(PortableMath, AcosAndHypotAtTheirEdges) {
    for (double x : {-1.0, -0.999999, -0.5, 0.0, 0.1, 0.5, 0.99, 1.0})
        expectClose(math::acos(x), std::acos(x), "acos", x);
    EXPECT_TRUE(std::isnan(math::acos(1.0000001)));
    for (double x : {0.0, 3.0, -4.0, 1e-200, 1e200}) {
        expectClose(math::hypot(x, 4.0), std::hypot(x, 4.0), "hypot", x);
        expectClose(math::hypot(x, x), std::hypot(x, x), "hypot of equals", x);
    }
    EXPECT_EQ(math::hypot(-kInf, std::nan("")), kInf);
    EXPECT_EQ(math::hypot(1e308, 1e308), std::hypot(1e308, 1e308)) << "no overflow on the way";
}

// Pinned bits: a compiler that fuses multiply-adds or reorders the sums
// gives other bits here, and then the browser no longer plays the same
// match as the desktop for a seed.
TEST(PortableMath, GivesThePinnedBitsOnEveryBuild) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(math::sin(0.7)), 0x3fe49d6e694619b8u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(math::cos(-2.5)), 0xbfe9a2f7ef858b7du);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(math::atan2(0.3, -0.8)), 0x400643382c07913au);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(math::acos(0.123)), 0x3ff728e50971dd75u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(math::sin(123.456f)), 0xbf4dcee4u);
}

}  // namespace
}  // namespace kr::test
