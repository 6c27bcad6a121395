#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// On each court player: which squad player it is and whether the raider has
// touched it in the current raid.
class Identy : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<GameObject> cloth;  // carries the skinned mesh that shows the shirt
    int index = 0;
    bool isTouched = false;
};

}  // namespace kr
