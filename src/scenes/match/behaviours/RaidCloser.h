#pragma once

#include <functional>

#include "platform/core/Hook.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// On a raider: closes the raid once when nothing else will — after a hold,
// once the fall has played, or when the raid clock runs out. A raid that
// ends by the return closes itself.
class RaidCloser : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::function<bool()> isCaught;      // the raider is held in this raid
    std::function<void()> completeRaid;  // the raider's RaidComplete
    float fallTime = 1.3f;               // seconds the fall plays before the close
    Hook<> caught;                       // once a raid, when it finds the raider held

    void onEnabled() override { pending_ = false; }
    void onUpdate() override;
    // The raid clock ran out: a raider not held is closed at once.
    void TimeUp();

private:
    Routine closeAfterFall();
    bool pending_ = false;
};

}  // namespace kr
