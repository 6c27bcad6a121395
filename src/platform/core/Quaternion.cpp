#include "platform/core/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/core/PortableMath.h"

namespace kr {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
constexpr double kRadToDegD = 180.0 / 3.14159265358979323846;
// Below this cosine of the pitch, float quaternions no longer tell yaw from
// roll; above it the two are read apart to within a few hundredths of a degree.
constexpr double kGimbalCos = 5e-4;

float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    return d >= 360.0f ? 0.0f : d;
}
}  // namespace

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    const float h = degrees * kDegToRad * 0.5f;
    const float s = math::sin(h);
    return {n.x * s, n.y * s, n.z * s, math::cos(h)};
}

Quaternion Quaternion::euler(Vector3 d) {
    return angleAxis(d.y, Vector3::up()) * angleAxis(d.x, Vector3::right()) *
           angleAxis(d.z, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of euler(): R = Ry * Rx * Rz, worked in double. The pitch comes
    // from atan2, which stays exact near +-90 where asin does not.
    const double qx = x, qy = y, qz = z, qw = w;
    const double cosPitchSinYaw = 2.0 * (qx * qz + qw * qy);
    const double cosPitchCosYaw = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double sinPitch = 2.0 * (qw * qx - qy * qz);
    const double cosPitch = math::hypot(cosPitchSinYaw, cosPitchCosYaw);
    const double pitch = math::atan2(sinPitch, cosPitch);
    double yaw = 0.0, roll = 0.0;
    if (cosPitch > kGimbalCos) {
        yaw = math::atan2(cosPitchSinYaw, cosPitchCosYaw);
        roll = math::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
    } else {
        // Straight up or down, yaw and roll turn about one axis: all of it is yaw.
        yaw = math::atan2(2.0 * (qw * qy - qx * qz), 1.0 - 2.0 * (qy * qy + qz * qz));
    }
    auto degrees = [](double radians) {
        return wrapDegrees(static_cast<float>(radians * kRadToDegD));
    };
    return {degrees(pitch), degrees(yaw), degrees(roll)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Quaternion Quaternion::normalized() const {
    const float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-9f) return identity();
    return {x / l, y / l, z / l, w / l};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.length() < 0.5f) return identity();
    Vector3 r = cross(up, f).normalized();
    if (r.length() < 0.5f) r = cross(Vector3::forward(), f).normalized();
    const Vector3 u = cross(f, r);
    // Rotation matrix with columns r, u, f to quaternion.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.normalized();
}

float angleBetween(const Quaternion& a, const Quaternion& b) {
    const float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * math::acos(std::min(d, 1.0f)) * kRadToDeg;
}

}  // namespace kr
