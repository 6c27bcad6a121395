#pragma once

#include "platform/core/Hook.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Raises `changed` each time its object comes into view or leaves it (by
// its own flag or a parent's), so scene wiring can make other objects
// follow what is on screen.
class ActivationRelay : public Behaviour {
public:
    using Behaviour::Behaviour;

    Hook<> changed;

    void onEnabled() override { changed.raise(); }
    void onDisabled() override { changed.raise(); }
};

}  // namespace kr
