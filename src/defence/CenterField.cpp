/*
 * Handles the raider entering a centre zone. The entry clears the latch of each listed side zone,
 * sends three groups of defenders forward or back, and then leaves this zone's direction and the
 * raider's local x on the raider. With myType 0, the moveDirection the raider arrives with decides
 * which wing goes which way.
 */
#include "defence/CenterField.h"
#include "defence/FieldCollider.h"

#include "defence/Zones.h"
#include "raid/PlayerController.h"

namespace kr {

namespace {
constexpr int kBySide = 0;  // myType: switch by the side the raider came from
constexpr int kSideOne = 1;
constexpr int kSideTwo = 2;
}  // namespace

void CenterField::onTriggerEnter(Collider& other) {
    if (!isTheRaider(other)) return;
    for (const Ref<FieldCollider>& side : fieldColliders) side->isActionCalled = false;
    PlayerController& raider = requireComponent<PlayerController>(other.gameObject());
    if (myType != kBySide) {
        switchDefenders(rightPlayers, &TeamBNCPController::Front);
        switchDefenders(leftPlayers, &TeamBNCPController::Front);
        switchDefenders(centerPlayers, &TeamBNCPController::Back);
    } else {
        switchBySide(raider.moveDirection);
    }
    raider.moveDirection = direction;
    raider.xPos = other.transform().localPosition().x;
}

// The side read is the one the raider brought in, before this zone's own.
void CenterField::switchBySide(int cameFrom) {
    // Arriving with 2 sends the right wing back and the left forward, 1 does the opposite; another
    // value, such as 0, moves only the centre group.
    switchDefenders(centerPlayers, &TeamBNCPController::Back);
    if (cameFrom == kSideTwo) {
        switchDefenders(rightPlayers, &TeamBNCPController::Back);
        switchDefenders(leftPlayers, &TeamBNCPController::Front);
    } else if (cameFrom == kSideOne) {
        switchDefenders(rightPlayers, &TeamBNCPController::Front);
        switchDefenders(leftPlayers, &TeamBNCPController::Back);
    }
}

}  // namespace kr
