#pragma once

namespace kr {

class Scene;

// A step run by the frame loop between start and update (physics). Kept as
// an interface so the engine core does not depend on the physics library.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void step(Scene& scene, float gameSeconds) = 0;
    // At the end of the frame, just before destroyed objects are removed.
    virtual void beforeRemovals(Scene&) {}
};

}  // namespace kr
