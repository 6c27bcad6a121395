#pragma once

#include "platform/scene/Behaviour.h"

namespace kr {

// The settings screen's controls.
class Setting : public Behaviour {
public:
    using Behaviour::Behaviour;

    // Ends the application at the end of this frame.
    void QuitApp();
};

}  // namespace kr
