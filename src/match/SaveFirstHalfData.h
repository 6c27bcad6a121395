#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Score;

// Stores both teams' first-half scores at half time and reloads the match
// scene for the second half; at full time before a tie-break, adds the
// second half's to them and reloads it for the tie-break; also zeroes them.
class SaveFirstHalfData : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Score> teamA;
    Ref<Score> teamB;

    void SaveDataTeamA();
    void SaveDataTeamB();
    void SaveData();
    void SaveMatchForTieBreak();
    void ResetData();
};

}  // namespace kr
