#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class TeamManageDone;
class Text;

// Shows how many players the squad holds, "3 / 7".
class SquadCount : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<TeamManageDone> count;
    Ref<Text> text;

    void onUpdate() override;
};

}  // namespace kr
