#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Text;

// What says a raid is do-or-die, for either side: a banner on the screen
// before the raid (the player's choice of raider, or the computer's raider
// waiting), then a strip clear of the court until the raid's end.
class DoOrDieBanner : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<GameObject> banner;
    Ref<Text> line;  // who must score
    Ref<GameObject> strip;
    // The screens and the play of each side's raid, and whether its next
    // raid is do-or-die.
    Ref<GameObject> playerChoice, playerRaid, computerWaits, computerRaid;
    std::function<bool()> playerMustScore, computerMustScore;

    void onLateUpdate() override;
};

}  // namespace kr
