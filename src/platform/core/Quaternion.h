#pragma once

#include "platform/core/Vector3.h"

namespace kr {

// A rotation. Euler angles are in degrees and apply about z, then x, then y
// (roll, pitch, yaw), so a yaw alone turns a figure on the court.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion identity() { return {}; }
    static Quaternion euler(Vector3 degrees);
    static Quaternion angleAxis(float degrees, Vector3 axis);
    // The rotation that points +z along `forward`, keeping `up` upwards.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());

    Vector3 eulerAngles() const;  // each in [0, 360)
    Quaternion operator*(const Quaternion& o) const;
    // Rotates v. Inline: every transform, body and drawn corner goes through it.
    Vector3 operator*(Vector3 v) const {
        const Vector3 u{x, y, z};
        const Vector3 t = 2.0f * cross(u, v);
        return v + w * t + cross(u, t);
    }
    Quaternion inverse() const { return {-x, -y, -z, w}; }
    Quaternion normalized() const;
    bool operator==(const Quaternion&) const = default;
};

// The angle between two rotations, in degrees.
float angleBetween(const Quaternion& a, const Quaternion& b);

}  // namespace kr
