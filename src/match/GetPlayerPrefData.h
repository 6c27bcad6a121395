#pragma once

#include <array>

#include "content/RuleNumbers.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Reads the menu's set-up back from the settings store as the match scene
// is created, before any object's first frame, for the match classes.
class GetPlayerPrefData : public Behaviour {
public:
    using Behaviour::Behaviour;

    int teamAValue = 0;
    int teamBValue = 0;
    int tossValue = 0;
    std::array<int, rules::kSquad> FinalPlayerIndex{};
    std::array<int, rules::kSquad> computerPlayerIndex{};

    void onCreated() override;
};

}  // namespace kr
