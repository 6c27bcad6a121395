#pragma once

namespace kr::math {

// Trigonometry that gives the same bits on every compiler and standard
// library: only +, -, *, / and sqrt (which IEEE 754 rounds exactly) in a
// fixed order, worked in double. The desktop and the browser build link
// different maths libraries, and a last-bit difference in one angle grows
// into another match; everything the simulation computes goes through
// here. Accurate to a few units in the last place of a double, so the
// float versions are almost always the correctly rounded result. Valid for
// arguments a game uses (|x| up to about 1e6 for sin, cos and tan).

double sin(double x);
double cos(double x);
double tan(double x);
double atan2(double y, double x);
double acos(double x);
double hypot(double x, double y);

inline float sin(float x) {
    return static_cast<float>(sin(static_cast<double>(x)));
}
inline float cos(float x) {
    return static_cast<float>(cos(static_cast<double>(x)));
}
inline float tan(float x) {
    return static_cast<float>(tan(static_cast<double>(x)));
}
inline float atan2(float y, float x) {
    return static_cast<float>(atan2(static_cast<double>(y), static_cast<double>(x)));
}
inline float acos(float x) {
    return static_cast<float>(acos(static_cast<double>(x)));
}
inline float hypot(float x, float y) {
    return static_cast<float>(hypot(static_cast<double>(x), static_cast<double>(y)));
}

}  // namespace kr::math
