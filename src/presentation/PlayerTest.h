#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// A development rig: bodies tagged "CenterF", "Right", "Left" or "End"
// touching it step three lines of players forward, back or to idle.
class PlayerTest : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Ref<GameObject>> leftPlayer;
    std::vector<Ref<GameObject>> rightPlayer;
    std::vector<Ref<GameObject>> CenterPlayer;

    void onContactBegin(const Contact& contact) override;
};

}  // namespace kr
