#pragma once

#include <vector>

#include "defence/TeamBNCPController.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Require.h"
#include "raid/TeamSide.h"

namespace kr {

// What the court's zones share: which object is the player's raider, and
// switching a list of defenders, in list order.

inline bool isTheRaider(const Collider& other) {
    return other.name() == "Raider" && other.compareTag(kTeamATag);
}

using DefenderSwitch = void (TeamBNCPController::*)();

inline void switchDefenders(const std::vector<Ref<GameObject>>& defenders, DefenderSwitch to) {
    for (const Ref<GameObject>& defender : defenders)
        (requireComponent<TeamBNCPController>(*defender).*to)();
}

}  // namespace kr
