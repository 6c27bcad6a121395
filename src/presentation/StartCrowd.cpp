/*
 * Walks the direct children of each group and hands them to cheer; deeper descendants are not
 * visited here.
 */
#include "presentation/StartCrowd.h"

#include "presentation/CrowdCheer.h"

namespace kr {

void StartCrowd::CrowdCelbration() {
    for (const Ref<GameObject>& group : crowdGroup)
        for (const Transform* member : group->transform().children()) cheer(member->gameObject());
}

}  // namespace kr
