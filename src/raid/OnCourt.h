#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/GameObject.h"

namespace kr {

// A raider's hold that leaves the holding side with this many defenders on
// court or fewer is a super tackle.
inline constexpr int kSuperTackleDefenders = 3;
// A raid that touches this many defenders is a super raid.
inline constexpr int kSuperRaidTouches = 3;
// This many empty raids in a row put the raider out (the last is do-or-die).
inline constexpr int kEmptyRaidsOut = 3;
// Under League rules the bonus line counts only against this many defenders
// on court as the raid starts, or more.
inline constexpr int kBonusLineDefenders = 6;

// How many of these players stand on court (their objects are active).
int standingCount(const std::vector<Ref<GameObject>>& players);

// The players, on court or not, strictly within `distance` metres of
// `position` (world), in list order.
std::vector<GameObject*> playersWithin(const std::vector<Ref<GameObject>>& players,
                                       Vector3 position, float distance);

}  // namespace kr
