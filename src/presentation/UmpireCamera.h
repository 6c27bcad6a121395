#pragma once

#include "platform/core/Hook.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Turns the moments of the umpire camera's animation into hooks.
class UmpireCamera : public Behaviour {
public:
    explicit UmpireCamera(GameObject& owner);

    Hook<> atStart;
    Hook<> atEnd;

    void AtStart() { atStart.raise(); }
    void AtEnd() { atEnd.raise(); }
};

}  // namespace kr
