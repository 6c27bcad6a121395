#include "defence/FieldColliderClose.h"

#include "defence/Test.h"
#include "defence/Zones.h"
#include "raid/TeamSide.h"

namespace kr {

void FieldColliderClose::onTriggerEnter(Collider& other) {
    if (!other.compareTag(kTeamATag)) return;  // any of the player's side: the name is not asked
    Test* marker = other.gameObject().getComponent<Test>();
    if (!marker) return;
    marker->direction = myType;
    switchDefenders(leftPlayers, &TeamBNCPController::Back);
    switchDefenders(rightPlayers, &TeamBNCPController::Front);
}

}  // namespace kr
