#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class FieldCollider;

// A centre zone: re-arms its side zones and moves its defenders, in a fixed
// way (myType not 0) or by the side the raider came from (myType 0).
class CenterField : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Ref<GameObject>> leftPlayers;
    std::vector<Ref<GameObject>> rightPlayers;
    std::vector<Ref<GameObject>> centerPlayers;
    int myType = 0;
    std::vector<Ref<FieldCollider>> fieldColliders;
    int direction = 0;  // written into the raider's moveDirection after the switching

    void onTriggerEnter(Collider& other) override;

private:
    void switchBySide(int cameFrom);
};

}  // namespace kr
