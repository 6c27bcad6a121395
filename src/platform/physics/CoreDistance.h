#pragma once

#include "platform/core/Vector3.h"

namespace kr::physics {

// The core of a rounded shape: the segment between a capsule's cap centres,
// or a sphere's centre (both ends at it). The shape is its core grown by
// its radius, so two shapes meet where their cores come within the radii.
struct Segment {
    Vector3 from;
    Vector3 to;
};

// Closest distance between two segments, metres; 0 where they cross.
float distanceBetween(const Segment& a, const Segment& b);

// Closest distance from a segment to a solid box centred at the origin
// with half extents `half` (each >= 0) along the axes, the segment given in
// the box's own frame; 0 where it reaches inside.
float distanceToBox(const Segment& s, Vector3 half);

}  // namespace kr::physics
