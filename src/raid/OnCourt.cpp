/*
 * Counts the active players and gathers those near a point, leaving the lists unchanged.
 */
#include "raid/OnCourt.h"

#include "platform/scene/Transform.h"

namespace kr {

int standingCount(const std::vector<Ref<GameObject>>& players) {
    int count = 0;
    for (const Ref<GameObject>& player : players)
        if (player->activeInHierarchy()) ++count;
    return count;
}

std::vector<GameObject*> playersWithin(const std::vector<Ref<GameObject>>& players,
                                       Vector3 position, float distance) {
    std::vector<GameObject*> near;
    // The parameter `distance` hides the function of that name, so the call below has to be
    // qualified with kr::.
    for (const Ref<GameObject>& player : players)
        if (kr::distance(position, player->transform().position()) < distance)
            near.push_back(player.get());
    return near;
}

}  // namespace kr
