#pragma once

#include <vector>

#include "platform/core/Hook.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Raises its hook when the player presses one of its keys: what the scene
// wires to it is what those keys do there.
class KeyHook : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Key> keys;
    Hook<> onPressed;

    void onUpdate() override {
        for (const Key key : keys)
            if (input().keyDown(key)) {
                onPressed.raise();
                return;
            }
    }
};

}  // namespace kr
