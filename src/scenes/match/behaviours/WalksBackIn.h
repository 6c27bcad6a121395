#pragma once

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// A court player brought back in (League rules' revival) stands up from his
// seat on the bench and walks back to his place in the line, at a walk;
// his legs stride with the ground he covers (ClipPose). A turn that starts
// before he is there puts him in his place as it does every defender.
class WalksBackIn : public Behaviour {
public:
    using Behaviour::Behaviour;

    Vector3 home;         // world: his place in the line
    Quaternion homeTurn;  // and the way he faces there
    float speed = 2.4f;   // metres a second: a jog, back before long

    // From his seat, world.
    void Begin(Vector3 seat);
    bool walking() const { return walking_; }

    void onUpdate() override;

private:
    bool walking_ = false;
};

}  // namespace kr
