/*
 * Computes trigonometry from basic arithmetic and square roots. Sine and cosine reduce the angle
 * to a quarter turn plus a small rest, then pick a series and a sign by quarter; tangent divides
 * the two. The arc functions meet in atan2, which folds its arguments into a ratio in [0, 1] and
 * restores the quadrant afterwards. The order of operations is part of the result, so regrouping
 * an expression can change the last bits.
 */
#include "platform/core/PortableMath.h"

#include <cmath>
#include <limits>

namespace kr::math {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kHalfPi = 1.57079632679489661923;
constexpr double kPi = 3.14159265358979323846;
// pi/2 split so that k * kHalfPiHigh is exact for |k| < 2^20: subtracting
// it first loses nothing, and the small rest is taken off after.
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;
constexpr double kLargestReduced = 1.6e6;  // 2^20 quarter turns, about

// Taylor series on |r| <= pi/4, Horner form; the first dropped term is
// below 1e-19 there.
double sinKernel(double r) {
    const double r2 = r * r;
    double p = 1.0 / 355687428096000.0;  // 1/17!
    p = p * r2 - 1.0 / 1307674368000.0;
    p = p * r2 + 1.0 / 6227020800.0;
    p = p * r2 - 1.0 / 39916800.0;
    p = p * r2 + 1.0 / 362880.0;
    p = p * r2 - 1.0 / 5040.0;
    p = p * r2 + 1.0 / 120.0;
    p = p * r2 - 1.0 / 6.0;
    return r + r * r2 * p;
}

double cosKernel(double r) {
    const double r2 = r * r;
    double p = 1.0 / 6402373705728000.0;  // 1/18!
    p = p * r2 - 1.0 / 20922789888000.0;
    p = p * r2 + 1.0 / 87178291200.0;
    p = p * r2 - 1.0 / 479001600.0;
    p = p * r2 + 1.0 / 3628800.0;
    p = p * r2 - 1.0 / 40320.0;
    p = p * r2 + 1.0 / 720.0;
    p = p * r2 - 1.0 / 24.0;
    p = p * r2 + 1.0 / 2.0;
    return 1.0 - r2 * p;
}

// x = quarter * pi/2 + rest, |rest| <= pi/4 (a hair more for huge x).
struct Reduced {
    int quarter = 0;  // 0..3
    double rest = 0;
};

Reduced reduce(double x) {
    // Rounding to the nearest quarter turn keeps the rest small on both sides of zero. For x = 3,
    // x / (pi/2) is about 1.91, so k = 2 and the rest is about -0.1416; sin then returns
    // -sinKernel(-0.1416), about 0.1411.
    const double k = std::nearbyint(x / kHalfPi);
    const double rest = (x - k * kHalfPiHigh) - k * kHalfPiLow;
    const auto quarter = static_cast<long long>(std::fmod(k, 4.0));
    // fmod keeps the sign of k, so k = -1 gives -1, and adding 4 before the remainder turns it
    // into quarter 3.
    return {static_cast<int>((quarter + 4) % 4), rest};
}

bool reducible(double x) {
    return std::isfinite(x) && std::fabs(x) <= kLargestReduced;
}

// atan on [0, 1]: two halvings, atan(t) = 2 atan(t / (1 + sqrt(1 + t^2))),
// bring t under tan(pi/16) ~ 0.199, where the series converges fast.
double atanUnit(double t) {
    // Each pass halves the angle, which the factor 4 in the return undoes. The largest input, t =
    // 1, becomes about 0.414 and then 0.199.
    for (int i = 0; i < 2; ++i) t = t / (1.0 + std::sqrt(1.0 + t * t));
    const double t2 = t * t;
    double p = 0;
    for (int n = 12; n >= 1; --n) p = (n % 2 == 0 ? 1.0 : -1.0) / (2 * n + 1) + t2 * p;
    return 4.0 * (t + t * t2 * p);
}

}  // namespace

double sin(double x) {
    // The remainder lies within one turn, so the recursive call is reducible and goes no deeper.
    // Infinities and NaN give NaN.
    if (!reducible(x)) return std::isfinite(x) ? sin(std::fmod(x, 2 * kPi)) : kNaN;
    const Reduced r = reduce(x);
    switch (r.quarter) {
        case 0:
            return sinKernel(r.rest);
        case 1:
            return cosKernel(r.rest);
        case 2:
            return -sinKernel(r.rest);
        default:
            return -cosKernel(r.rest);
    }
}

double cos(double x) {
    if (!reducible(x)) return std::isfinite(x) ? cos(std::fmod(x, 2 * kPi)) : kNaN;
    const Reduced r = reduce(x);
    switch (r.quarter) {
        case 0:
            return cosKernel(r.rest);
        case 1:
            return -sinKernel(r.rest);
        case 2:
            return -cosKernel(r.rest);
        default:
            return sinKernel(r.rest);
    }
}

double tan(double x) {
    return sin(x) / cos(x);
}

double atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return kNaN;
    const double ax = std::fabs(x), ay = std::fabs(y);
    double a = 0;
    // Taking zero y first avoids 0 / 0 when both arguments are zero.
    if (ay == 0) {
        a = 0;
    } else if (std::isinf(ax) && std::isinf(ay)) {
        a = kPi / 4;
    } else if (ay <= ax) {
        a = atanUnit(ay / ax);
    } else {
        a = kHalfPi - atanUnit(ax / ay);
    }
    // signbit also sees negative zero, so atan2(0, -0.0) gives pi where a test for x < 0 would
    // give 0. For (y, x) = (1, -1), a goes from pi/4 to 3pi/4.
    if (std::signbit(x)) a = kPi - a;
    return std::copysign(a, y);
}

double acos(double x) {
    // Written as a negated test so that NaN, which fails every ordered comparison, is rejected
    // too.
    if (!(std::fabs(x) <= 1)) return kNaN;
    return atan2(std::sqrt((1 - x) * (1 + x)), x);
}

double hypot(double x, double y) {
    x = std::fabs(x);
    y = std::fabs(y);
    // Infinity is tested before NaN, so an infinite side wins even when the other is NaN.
    if (std::isinf(x) || std::isinf(y)) return std::numeric_limits<double>::infinity();
    if (std::isnan(x) || std::isnan(y)) return kNaN;
    const double big = x > y ? x : y;
    const double small = x > y ? y : x;
    if (big == 0) return 0;
    // Scaling by the larger side keeps the squares from overflowing. For 3 and 4 the ratio is
    // 0.75, and 4 * 1.25 gives 5.
    const double ratio = small / big;
    return big * std::sqrt(1 + ratio * ratio);
}

}  // namespace kr::math
