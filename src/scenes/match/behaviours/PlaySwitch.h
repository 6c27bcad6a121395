#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// On a turn's play objects: the defenders' turn behaviours are on only
// while the turn is played, so the end of a turn switches them off (which
// undoes taps, holds, markers and poses) and puts their animations back to
// standing.
class PlaySwitch : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Ref<Behaviour>> turnBehaviours;
    std::vector<Ref<GameObject>> hiddenBetweenTurns;  // markers and the like
    std::vector<Ref<GameObject>> animated;            // their animators restart

    void onEnabled() override;
    void onDisabled() override;
};

}  // namespace kr
