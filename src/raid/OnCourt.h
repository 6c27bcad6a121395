#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/GameObject.h"

namespace kr {

// How many of these players stand on court (their objects are active).
int standingCount(const std::vector<Ref<GameObject>>& players);

// The players, on court or not, strictly within `distance` metres of
// `position` (world), in list order.
std::vector<GameObject*> playersWithin(const std::vector<Ref<GameObject>>& players,
                                       Vector3 position, float distance);

}  // namespace kr
