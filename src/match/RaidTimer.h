#pragma once

#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"

namespace kr {

// The raid clock: counts one raid down in game time and shows it as a
// shrinking bar; raises timerStop once when the raid's time is up.
class RaidTimer : public Behaviour {
public:
    using Behaviour::Behaviour;
    ~RaidTimer() override;

    float raidTime = 0;       // seconds
    float timerDuration = 0;  // seconds left of the current raid
    bool isRaidStart = false;
    Ref<Image> raidLine;
    static inline RaidTimer* instance = nullptr;
    Hook<> timerStop;

    void onBegin() override;
    void onUpdate() override;

    void Reset();
    static void RESET();
    void IsTimerStart(bool value) { isRaidStart = value; }
    void ISTIMERSTART(bool value) { isRaidStart = value; }
};

}  // namespace kr
