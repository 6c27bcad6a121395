#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace kr {

class SelectTeam;

// Shows the logo and name of a picker's team each time it is shown; a later
// step of the picker shows only the next time.
class GetTeamLabel : public Behaviour {
public:
    using Behaviour::Behaviour;

    struct Team {
        Sprite teamLogo;
        Sprite teamName;
    };

    Ref<Image> nameA;
    Ref<Image> logo;
    Ref<SelectTeam> selectTeam;
    std::vector<Team> team;  // one per team index

    void onEnabled() override;
};

}  // namespace kr
