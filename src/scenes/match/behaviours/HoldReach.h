#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Decides a hold's grab: the hold animation calls "HoldReach" at the moment
// the arms close, and only a raider still within reach is held
// ("HoldSeccess"). A raider who slipped away is not caught from metres off.
class HoldReach : public Behaviour {
public:
    explicit HoldReach(GameObject& owner);

    Ref<GameObject> target;  // the raider being held
    Ref<Behaviour>
        receiver;  // whose "HoldSeccess" lands the hold; empty: every behaviour of the object
    float reach = 1.25f;  // metres between the two at the grab

    bool grabbed() const { return grabbed_; }

private:
    void grab();
    bool grabbed_ = false;
};

}  // namespace kr
