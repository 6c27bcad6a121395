#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace kr {

// A half line: origin and unit direction, metres.
struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 at(float distance) const { return origin + direction * distance; }
};

// A perspective camera looking along its object's forward (+z), y up.
// Viewport points run 0..1 from the bottom-left corner; their z is the
// depth in metres along the camera's forward. The aspect ratio is the
// engine's screen.
class Camera : public Component {
public:
    using Component::Component;

    float fieldOfView = 60;  // vertical, degrees (1..179)
    // The narrowest aspect (width / height) whose width the view keeps: on
    // a narrower screen it widens its vertical field instead of losing the
    // sides. 0: none (the vertical field always holds).
    float minAspect = 0;
    float nearClip = 0.3f;  // metres
    float farClip = 200;    // metres

    float aspect() const;
    // World point -> camera space (x right, y up, z forward), and back.
    Vector3 worldToCameraPoint(Vector3 world) const;
    Vector3 cameraToWorldPoint(Vector3 local) const;
    // World point -> (viewport x, viewport y, depth).
    Vector3 worldToViewportPoint(Vector3 world) const;
    // (viewport x, viewport y, depth) -> world point.
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    // From the camera through a viewport point.
    Ray viewportPointToRay(Vector2 viewport) const;

    // Camera-space point -> viewport (x, y); z must be positive.
    Vector2 projectCameraPoint(Vector3 local) const;
    // Half the view's width and height at 1 m depth, metres.
    float halfHeightAtUnitDepth() const;
    float halfWidthAtUnitDepth() const { return halfHeightAtUnitDepth() * aspect(); }
    // Pixels per metre of something at this depth, on a screen this tall.
    float pixelsPerMetre(float depth, float screenHeight) const;

    void copyTo(GameObject& target) const override;
};

}  // namespace kr

namespace kr {
class Scene;
// The camera that draws the scene: its first active and enabled one.
Camera* findMainCamera(const Scene& scene);
}  // namespace kr
