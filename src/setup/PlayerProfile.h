#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Sprite.h"

namespace kr {

// One roster entry's player: its controls put him into the squad or take
// him out, and count him for the done control.
class PlayerProfile : public Behaviour {
public:
    using Behaviour::Behaviour;

    Sprite smallProfile;  // set by the roster for the picked team
    int myIndex = 0;      // this player's index in his team's roster

    void AddPlayer();
    void RemovePlayer();
};

}  // namespace kr
