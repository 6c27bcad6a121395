#pragma once

#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class TeamBNCPController;

// On the player's raid: the computer's defenders come for a raider who
// stays across too long or goes too deep. A moment after he does (the
// defence's reaction), the nearest defender free to hold runs at him,
// turned to him; while he stays, another follows every half of the
// lingering time, up to the level's number in a raid. A runner who has
// had his hold stops where he is rather than run on through the raider.
class ClosingIn : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<GameObject> raider;
    std::vector<Ref<TeamBNCPController>> defenders;
    std::function<bool()> raiding;  // over the line, not held
    float lingerSeconds = 5;        // across this long, he draws a defender
    float deepZ = 4.6f;             // metres, world z: deeper, he draws one at once
    int chasers = 1;                // at most this many in a raid
    float reactSeconds = 0.35f;     // from his lingering or going deep to the first run

    void onEnabled() override;
    void onUpdate() override;

    int sent() const { return sent_; }

private:
    bool pressing() const;  // he lingers or is deep
    TeamBNCPController* nearestFree() const;
    void stopSpentRunners();

    float across_ = 0;    // seconds over the line in this raid
    float pressing_ = 0;  // seconds he has lingered or been deep, towards the next run
    int sent_ = 0;
};

}  // namespace kr
