#pragma once

#include "content/SettingsKeys.h"
#include "platform/scene/Behaviour.h"
#include "platform/store/SettingsStore.h"

namespace kr {

// Marks a raider model of team A with the squad index the player picked;
// refreshed every time the model is shown.
class TeamARaiderIdenty : public Behaviour {
public:
    using Behaviour::Behaviour;
    int index = 0;
    void onEnabled() override { index = settings().getInt(kRaiderPickKey); }
};

// The same for team B, with the computer's pick.
class TeamBRaiderIdenty : public Behaviour {
public:
    using Behaviour::Behaviour;
    int index = 0;
    void onEnabled() override { index = settings().getInt("TeamBRaiderIndex"); }
};

}  // namespace kr
