#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "raid/Raider.h"

namespace kr {

// The computer's raider: over the centre line into team A's half and back
// (Raider), it applies the raid's outcome — touch and bonus points for
// team B, team A's players out, the empty-raid count with the out on the
// third, the tackle point for team A when held — then hands the turn back
// to the player. Who it put out, and a held raider himself, take their
// seats beside the court when the court next shows (PlayerUpdate).
class TeamBRaiderController : public Raider {
public:
    explicit TeamBRaiderController(GameObject& owner);

    int templist = 0;              // team A's players out, waiting for their bench seats
    std::vector<int> waitingOuts;  // their slots
    bool raidOut = false;          // it has come back over the centre line in this half
    bool canPlayerOff = false;     // the held raider waits for his bench seat
    int heldSlot = -1;             // his slot

    void onBegin() override;

    void Catched() override;
    void RaidComplete() override;
    void ResetPlayer();
    void PlayerUpdate();
    void CalculateClosePlayers();

private:
    void raidReturned() override { raidOut = true; }
    void touchedDefender(GameObject& defender) override;
};

}  // namespace kr
