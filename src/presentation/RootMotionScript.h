#pragma once

#include "platform/scene/Behaviour.h"

namespace kr {

// Drives its figure straight along world z by the animator's "Runspeed",
// in place of the animations' own motion: while it is attached only it
// moves the figure.
class RootMotionScript : public Behaviour {
public:
    using Behaviour::Behaviour;

    bool takesRootMotion() const override { return true; }
    // Each animation step: z += 2 x Runspeed x the frame's game time.
    void onAnimatorMove(Animator& animator) override;
};

}  // namespace kr
