/*
 * Records this zone's side on the raider and switches two groups of defenders, once per arming.
 */
#include "defence/FieldCollider.h"

#include "defence/Zones.h"
#include "raid/PlayerController.h"

namespace kr {

void FieldCollider::onTriggerEnter(Collider& other) {
    if (isActionCalled) return;
    if (!isTheRaider(other)) return;
    // Later entries are ignored until a CenterField listing this zone clears the flag.
    isActionCalled = true;
    requireComponent<PlayerController>(other.gameObject()).moveDirection = direction;
    switchDefenders(goBackPlayers, &TeamBNCPController::Back);
    switchDefenders(goFrontPlayers, &TeamBNCPController::Front);
}

}  // namespace kr
