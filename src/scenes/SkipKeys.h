#pragma once

#include <vector>

#include "platform/core/Hook.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Raises its hook when the player presses one of its keys, as a tap on a
// screen that can be skipped does.
class SkipKeys : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Key> keys;
    Hook<> onSkip;

    void onUpdate() override {
        for (const Key key : keys)
            if (input().keyDown(key)) {
                onSkip.raise();
                return;
            }
    }
};

}  // namespace kr
