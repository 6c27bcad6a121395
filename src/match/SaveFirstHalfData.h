#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Score;

// Stores both teams' first-half scores at half time and reloads the match
// scene for the second half; also zeroes them.
class SaveFirstHalfData : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Score> teamA;
    Ref<Score> teamB;

    void SaveDataTeamA();
    void SaveDataTeamB();
    void SaveData();
    void ResetData();
};

}  // namespace kr
