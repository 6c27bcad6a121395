/*
 * Draws separately for each member with an animator and sets the shared cheer trigger on a pass,
 * so the number cheering varies around three quarters.
 */
#include "presentation/GamePlayCrowd.h"

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "presentation/CrowdCheer.h"

namespace kr {

namespace {
constexpr int kCheeringOutOf100 = 75;
}

void GamePlayCrowd::Celebration() {
    for (const Ref<GameObject>& member : crowdMembers) {
        Animator* animator = member->getComponent<Animator>();
        if (!animator) continue;
        if (random().range(0, 100) < kCheeringOutOf100) animator->setTrigger(kCheerTrigger);
    }
}

}  // namespace kr
