#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace kr {

class GetPlayerPrefData;

// Shows both teams' names on screen, by team value.
class TeamLable : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Ref<Image>> teamA;
    std::vector<Ref<Image>> teamB;
    Ref<GetPlayerPrefData> playerData;
    int teamAValue = 0;
    int teamBValue = 0;
    std::vector<Sprite> teamNames;

    void onBegin() override;
};

}  // namespace kr
