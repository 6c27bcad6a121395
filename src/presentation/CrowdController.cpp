/*
 * Cheering goes down from block to row to member and sets the trigger on each animator found;
 * showing a crowd switches whole objects on or off.
 */
#include "presentation/CrowdController.h"

#include "presentation/CrowdCheer.h"

namespace kr {

namespace {

void showAll(const std::vector<Ref<GameObject>>& objects, bool shown) {
    for (const Ref<GameObject>& o : objects) o->setActive(shown);
}

}  // namespace

void CrowdController::CrowdCelbration() {
    for (const Ref<GameObject>& block : crowdGroup)
        for (const Transform* row : block->transform().children())
            for (const Transform* member : row->children()) cheer(member->gameObject());
}

void CrowdController::AllCrowd() {
    showAll(teamACrowd, true);
    showAll(teamBCrowd, true);
}

void CrowdController::CrowdForTeamA() {
    // Hidden before the other is shown, so an object in both lists ends up visible.
    showAll(teamBCrowd, false);
    showAll(teamACrowd, true);
}

void CrowdController::CrowdForTeamB() {
    showAll(teamACrowd, false);
    showAll(teamBCrowd, true);
}

}  // namespace kr
