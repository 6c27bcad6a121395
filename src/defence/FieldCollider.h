#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// A side zone: the raider's first entry between two passes through a centre
// zone moves its defenders back or forward and tells the raider which side
// it came by.
class FieldCollider : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Ref<GameObject>> goBackPlayers;
    std::vector<Ref<GameObject>> goFrontPlayers;
    bool isActionCalled = false;  // acted since a centre zone last re-armed it
    int direction = 0;            // the side: written into the raider's moveDirection

    void onTriggerEnter(Collider& other) override;
};

}  // namespace kr
