#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class SelectTeam;

// On the squad page: each time it shows with the squad still empty, the
// squad the player last put together with the picked team comes back
// (played or not, whole or not), as his taps on + would put it together;
// he may change it as he likes.
class KeptSquad : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<SelectTeam> team;               // the player's picker
    int entries = 0;                    // roster entries the page shows
    std::function<void(int)> addEntry;  // as a tap on entry i's +

    void onEnabled() override;
};

}  // namespace kr
