#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// The stands: blocks of rows of crowd members that cheer on cue, and the
// supporters of each team, shown for one team or for both.
class CrowdController : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Ref<GameObject>> crowdGroup;  // blocks; their children are rows of members
    std::vector<Ref<GameObject>> teamACrowd;
    std::vector<Ref<GameObject>> teamBCrowd;

    // Every member (a row's child) with an animator cheers; blocks and rows do not.
    void CrowdCelbration();
    void AllCrowd();
    void CrowdForTeamA();
    void CrowdForTeamB();
};

}  // namespace kr
