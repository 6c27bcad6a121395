#pragma once

#include "platform/scene/Behaviour.h"

namespace kr {

// A development marker holding a number; nothing reads it.
class Points : public Behaviour {
public:
    using Behaviour::Behaviour;

    int points = 0;
};

}  // namespace kr
