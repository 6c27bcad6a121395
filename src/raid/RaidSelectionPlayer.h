#pragma once

#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class RaidSelection;

// A raid-selection model: tapping one that is not out picks it as the next
// raider and shows its profile card.
class RaidSelectionPlayer : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<RaidSelection> redSelection;
    int index = 0;
    Ref<GameObject> cloth;
    bool isPlayerOut = false;
    Hook<> onTap;

    void onTapped() override;
    void ShowMyProfile();
};

}  // namespace kr
