/*
 * Lights the first dots up to the team's count, setting a colour only where it differs: 2 lights
 * dots 0 and 1.
 */
#include "scenes/match/behaviours/EmptyRaidDots.h"

#include "platform/ui/Image.h"

namespace kr {

void EmptyRaidDots::onLateUpdate() {
    const int empty = emptyRaids ? emptyRaids() : 0;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const Color want = static_cast<int>(i) < empty ? lit : unlit;
        if (!(dots[i]->color() == want)) dots[i]->setColor(want);
    }
}

}  // namespace kr
