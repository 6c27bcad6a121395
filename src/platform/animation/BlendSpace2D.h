#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace kr {

// A clip placed at a point of a 2D blend space.
struct BlendMotion {
    AnimationClip clip;  // the clip played with this motion's weight
    float x = 0;  // point on the X parameter's axis; default 0; any value (0 with y 0: the centre)
    float y = 0;  // point on the Y parameter's axis; default 0; any value
};

// Clips blended by two float parameters, as locomotion is: an idle at the
// centre and walks in each direction around it (X = "Side Walk", Y = "Walk").
// Weights are simple-directional: the parameter point is placed between the
// centre and the two motions on either side of its direction, so the blend is
// linear inside each such triangle and a point on a motion plays that motion
// alone. A point beyond the outer motions gets the outer edge's weights.
struct BlendSpace2D {
    std::string
        parameterX;  // float parameter for x, e.g. "Side Walk"; declared with default 0 if absent
    std::string
        parameterY;  // float parameter for y, e.g. "Walk"; declared with default 0 if absent
    std::vector<BlendMotion> motions;  // at least one; at most one at the centre (0, 0)
};

// Writes one weight per motion of `space` for the point (x, y) into
// `weights` (sized like the motions). The weights are >= 0 and add up to 1.
void blendWeights(const BlendSpace2D& space, float x, float y, std::span<float> weights);

}  // namespace kr
