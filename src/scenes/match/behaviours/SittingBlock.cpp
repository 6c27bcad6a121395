#include "scenes/match/behaviours/SittingBlock.h"

#include "platform/scene/Require.h"
#include "raid/RaidSelectionPlayer.h"

namespace kr {

// Outs only ever grow, so a seated model never goes back to the line.
void SittingBlock::seatTheOut() {
    for (std::size_t slot = 0; slot < models.size() && slot < seats.size(); ++slot) {
        GameObject& model = *models[slot];
        if (!requireComponent<RaidSelectionPlayer>(model).isPlayerOut) continue;
        Transform& at = model.transform();
        if (distance(at.position(), seats[slot]) < 0.01f) continue;
        at.setPosition(seats[slot]);
        at.setLocalEulerAngles({0, facing, 0});
        at.setLocalScale({seatedScale, seatedScale, seatedScale});
    }
}

}  // namespace kr
