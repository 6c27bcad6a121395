#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// A close zone: every entry of a marked player moves its defenders back and
// forward; no latch.
class FieldColliderClose : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Ref<GameObject>> leftPlayers;   // switched to Back
    std::vector<Ref<GameObject>> rightPlayers;  // switched to Front
    int myType = 0;                             // written into the entering object's Test marker

    void onTriggerEnter(Collider& other) override;
};

}  // namespace kr
