#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class GameManager;
class Image;
class RaidTimer;

// The raid clock's bar and seconds show only while a raid runs: not on the
// screens between raids, nor at half time, also when the half's clock
// stopped a raid still running.
class RaidClockShown : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<RaidTimer> clock;
    Ref<GameManager> manager;            // whose half may have ended mid-raid
    Ref<Image> track;                    // the clock's own shape
    std::vector<Ref<GameObject>> shown;  // the bar and the seconds

    void onLateUpdate() override;
};

}  // namespace kr
