/*
 * Keeps the out count and the icons in step: icons below the count show picture 1, the rest
 * picture 0, and a reset puts both back.
 */
#include "match/PlayerInScore.h"

#include <algorithm>

#include "platform/core/EngineError.h"

namespace kr {

namespace {
constexpr int kSquad = 7;
}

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
    if (outPlayerCount <= kSquad - 1) {
        // With five out, seven icons and three more leaving, last is min(8, 7) = 7: icons 5 and 6
        // change, the count becomes 8 and the hook is raised.
        const int last = std::min(outPlayerCount + index, static_cast<int>(players.size()));
        for (int i = outPlayerCount; i < last; ++i)
            players[static_cast<std::size_t>(i)]->setSprite(mode(1));
        outPlayerCount += index;
        if (outPlayerCount < kSquad) return;
    }
    allOut.raise();
}

void PlayerInScore::ResetPlayerInScore() {
    for (const Ref<Image>& icon : players) icon->setSprite(mode(0));
    outPlayerCount = 0;
}

void PlayerInScore::RESETPLAYERINSCORE() {
    Ref<PlayerInScore>(instance)->ResetPlayerInScore();
}

}  // namespace kr
