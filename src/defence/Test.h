#pragma once

#include "platform/scene/Behaviour.h"

namespace kr {

// A marker on the raider: the close zones write the type of the last one it
// entered here.
class Test : public Behaviour {
public:
    using Behaviour::Behaviour;

    int direction = 0;
};

}  // namespace kr
