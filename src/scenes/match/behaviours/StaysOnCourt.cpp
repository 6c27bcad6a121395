/*
 * Clamps x and z to the court after the frame's updates, keeping the height and writing the
 * position only if it changed.
 */
#include "scenes/match/behaviours/StaysOnCourt.h"

#include <algorithm>

namespace kr {

void StaysOnCourt::onLateUpdate() {
    Transform& t = transform();
    const Vector3 at = t.position();
    const Vector3 kept{std::clamp(at.x, -halfWidth, halfWidth), at.y,
                       std::clamp(at.z, -halfLength, halfLength)};
    if (kept != at) t.setPosition(kept);
}

}  // namespace kr
