#pragma once

#include <string>
#include <vector>

#include "platform/core/Vector3.h"

namespace kr {

// A moment in a clip that calls a named operation on the object's behaviours.
struct AnimationEvent {
    float time = 0;  // seconds into the clip; default 0; range [0, length]
    std::string
        operation{};  // operation name, e.g. "HoldSeccess"; sent with GameObject::sendMessage
};

// One animation as the game needs it: how long it lasts, whether it loops, how
// it moves its object (root motion) and which operations it calls when.
// Content, written in C++ and copied freely.
struct AnimationClip {
    std::string name;  // override slot name ("Hand", "Kick", "Fall"); default ""
    float length =
        1.0f;           // seconds of game time at speed 1; default 1; > 0 (smaller reads as 0.0001)
    bool loop = false;  // wraps to 0 at its end; default false (holds its last pose)
    Vector3 rootVelocity{};  // metres/second in the object's local space (+z forward, +x right);
                             // default 0
    float yawRate = 0;       // degrees/second about the object's up axis, + turns right; default 0
    std::vector<AnimationEvent> events{};  // any order; default none
};

}  // namespace kr
