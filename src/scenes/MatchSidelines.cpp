#include "scenes/MatchSidelines.h"

#include "platform/scene/Scene.h"
#include "raid/RaidSelection.h"
#include "scenes/SittingBlock.h"

namespace kr {

namespace {

// Metres out from the side line and from the centre line, slot by slot:
// rows of two, filled from the one nearest the centre line. Rows this far
// apart leave every seated player in view from behind team A, and the
// block stays clear of the advertising boards and of the umpire.
constexpr float kSeatOut[7] = {0.6f, 1.8f, 0.6f, 1.8f, 0.6f, 1.8f, 0.6f};
constexpr float kSeatDeep[7] = {1.0f, 1.0f, 2.6f, 2.6f, 4.2f, 4.2f, 5.8f};
constexpr float kSideLine = 5.0f;

}  // namespace

Vector3 seatOf(TeamSide side, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    const float x = kSideLine + kSeatOut[i];
    if (side == TeamSide::TeamA) return {-x, 0, -kSeatDeep[i]};
    return {x, 0, kSeatDeep[i]};
}

float seatFacing(TeamSide side) {
    return side == TeamSide::TeamA ? 90.0f : -90.0f;
}

void seatTheOut(Scene& scene, GameObject& screen, RaidSelection& selection, TeamSide side) {
    auto& block =
        scene.createObject(screen.name() + " Sitting Block", &screen).addComponent<SittingBlock>();
    block.models = selection.players;
    for (int slot = 0; slot < 7; ++slot) block.seats.push_back(seatOf(side, slot));
    block.facing = seatFacing(side);
    block.seatedScale = kSeatedScale;
}

}  // namespace kr
