#pragma once

#include <cmath>

#include "platform/core/Vector3.h"

namespace kr {

// Metres on the mat between two points as the picture from behind the
// player's team shows them: a distance along the court (the world's z)
// looks `depthSeen` of what it is, across the court it looks what it is.
inline float seenDistance(Vector3 a, Vector3 b, float depthSeen) {
    return std::hypot(b.x - a.x, (b.z - a.z) * depthSeen);
}

}  // namespace kr
