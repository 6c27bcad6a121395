/*
 * Shows one team's outs on its icons and raises allOut when the squad is used up. OutSlots decides
 * which slots go out or come back, and the pictures follow the slots it returns. The count is kept
 * separately, because it can run past the squad's size until players return.
 */
#include "match/PlayerInScore.h"

#include <algorithm>

#include "content/RuleNumbers.h"
#include "platform/core/EngineError.h"

namespace kr {

PlayerInScore::~PlayerInScore() {
    if (instance == this) instance = nullptr;
}

void PlayerInScore::onBegin() {
    instance = this;
    ResetPlayerInScore();
}

const Sprite& PlayerInScore::mode(std::size_t entry) const {
    if (entry >= playerMode.size())
        throw EngineError("playerMode has no picture " + std::to_string(entry));
    return playerMode[entry];
}

void PlayerInScore::UnActivePlayer(int index) {
    PutOut(OutSlots::anyone(index));
}

std::vector<int> PlayerInScore::PutOut(std::span<const int> slots) {
    std::vector<int> taken;
    if (outPlayerCount <= rules::kSquad - 1) {
        taken = outs_.take(slots);
        for (int slot : taken)
            if (slot < static_cast<int>(players.size()))
                players[static_cast<std::size_t>(slot)]->setSprite(mode(1));
        // Adds the number asked for, not the number taken: with six out, a request for two takes
        // one slot and brings the count to eight.
        outPlayerCount += static_cast<int>(slots.size());
        if (outPlayerCount < rules::kSquad) return taken;
    }
    // A call made with the count already full skips the block above and lands here too, raising
    // allOut again and returning no slots.
    allOutDue_ = true;
    allOut.raise();
    return taken;
}

std::vector<int> PlayerInScore::BringBack(std::span<const int> slots) {
    std::vector<int> brought = outs_.bringBack(slots);
    for (int slot : brought)
        if (slot < static_cast<int>(players.size()))
            players[static_cast<std::size_t>(slot)]->setSprite(mode(0));
    // The count went past seven only with the side all out; back in, it is
    // the number still out.
    outPlayerCount = outs_.count();
    // Bringing back only some of the side leaves the all-out due.
    if (outPlayerCount == 0) allOutDue_ = false;
    return brought;
}

void PlayerInScore::ResetPlayerInScore() {
    for (const Ref<Image>& icon : players) icon->setSprite(mode(0));
    outPlayerCount = 0;
    outs_ = {};
    allOutDue_ = false;
}

void PlayerInScore::RESETPLAYERINSCORE() {
    Ref<PlayerInScore>(instance)->ResetPlayerInScore();
}

}  // namespace kr
