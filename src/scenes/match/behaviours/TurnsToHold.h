#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Animator;
class LookAt;

// On one of the computer's defenders: as he winds up for a hold he turns to
// face the raider, so his crouch and his step in go at him.
class TurnsToHold : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Animator> animator;  // the defender's
    Ref<LookAt> look;        // the defender's, aimed at the raider
    std::string windingUp;   // his state before a hold

    void onUpdate() override;
};

}  // namespace kr
