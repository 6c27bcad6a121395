#pragma once

#include "platform/scene/Behaviour.h"

namespace kr {

// A line marker on the court: plays its marking animation the first time
// it is shown after the raiders re-arm it.
class AutoOff : public Behaviour {
public:
    using Behaviour::Behaviour;

    bool lineTouched = false;

    void onEnabled() override;
};

}  // namespace kr
