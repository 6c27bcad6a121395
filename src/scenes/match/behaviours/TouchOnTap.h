#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class MoveReach;

// On one of the computer's defenders: a tap on him in the player's raid
// plays the raider's hand touch at him, when he is within its reach.
class TouchOnTap : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<MoveReach> reach;  // the raider's

    void onTapped() override;
};

}  // namespace kr
