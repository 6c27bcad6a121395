#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// The computer's choice of raider: one of its raid-selection models not yet
// out, drawn uniformly, moved to the raider's spot with its card shown.
class SetOppositeRaider : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Ref<GameObject>> players;
    Ref<GameObject> raider;
    Vector3 raiderStartPosition;
    Ref<GameObject> raiderPosition;

    void SetRaider();
    GameObject* GetRemainingPlayers(const std::vector<Ref<GameObject>>& models);
    void ResetPosition();

private:
    Routine GetRaiderIndex();
};

}  // namespace kr
