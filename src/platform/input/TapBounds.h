#pragma once

#include <optional>

#include "platform/core/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"

namespace kr {

// The shape a tap on the world hits for this object: a box or an upright
// capsule in the object's local space (metres, scaled with it). A tap
// goes to the nearest hit and calls the tap step of the object's
// behaviours.
class TapBounds : public Component {
public:
    enum class Shape { Box, Capsule };

    explicit TapBounds(GameObject& owner) : Component(owner) {}

    static TapBounds& box(GameObject& owner, Vector3 center, Vector3 size);
    // A capsule standing on `base`: `height` from the bottom to the top.
    static TapBounds& capsule(GameObject& owner, Vector3 base, float radius, float height);

    Shape shape = Shape::Box;
    Vector3 center;         // box centre, or the capsule's base
    Vector3 size{1, 1, 1};  // box edges
    float radius = 0.3f;    // capsule
    float height = 1.8f;    // capsule, bottom to top
    // The least the area a finger may tap measures on the screen, across
    // and down, in points: a small or distant figure is still a finger's
    // target. 0: the shape alone.
    float minimumPoints = 0;

    // Distance along the ray to the first hit, if any.
    std::optional<float> intersect(const Ray& worldRay) const;
    // Where a finger may tap it, in canvas units: the box about the shape
    // as `camera` shows it, grown about its centre to minimumPoints.
    // Empty (zero size) when the shape is behind the camera.
    Rect screenArea(const Camera& camera, const CanvasSpace& canvas) const;
};

}  // namespace kr
