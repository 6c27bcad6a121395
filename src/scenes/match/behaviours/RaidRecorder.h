#pragma once

#include <vector>

#include "content/RaidReplay.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Notes where a raid's players stand while it goes, a few times a second,
// for its replay: from Begin (the raider over the line) to End, the raider
// and the defenders then on court. The last raid's track stays until the
// next one begins.
class RaidRecorder : public Behaviour {
public:
    using Behaviour::Behaviour;

    float every = 0.1f;  // seconds of game time between notes

    // `defenders` are looked at as they stand now: those on court are noted.
    void Begin(GameObject& raider, Color raiderShirt, const std::vector<Ref<GameObject>>& defenders,
               Color defenderShirt);
    void End();
    const clips::RaidTrack& track() const { return track_; }

private:
    Routine noteAsItGoes();
    void note();

    std::vector<Ref<GameObject>> noted_;  // the raider first
    clips::RaidTrack track_;
    double began_ = 0;
    RoutineHandle noting_;
};

}  // namespace kr
