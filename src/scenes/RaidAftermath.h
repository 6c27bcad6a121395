#pragma once

#include <vector>

#include "match/Score.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class PlayerSelection;

// Beside the turn sequencer: each time a raid is over and the sequencer
// shows again, the celebration plays for the side the umpire signalled
// for; a raid with no signal skips straight to the all-out check. The
// umpire leaves when the next turn starts.
class RaidAftermath : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<PlayerSelection> turns;
    Ref<GameObject> umpire;
    Ref<GameObject> gamePlayers;     // off the court until the next turn is played, as at the start
    std::vector<Ref<Score>> scores;  // their board numbers follow each raid

    void onEnabled() override;
    void onDisabled() override;

private:
    Routine celebrate();
    bool loaded_ = false;  // the first showing is the scene's start, not a raid's end
};

}  // namespace kr
