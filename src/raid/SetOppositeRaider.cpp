/*
 * Picks team B's raider at random and shows it at the raider's spot. SetRaider remembers the model
 * and its old position, which ResetPosition needs to put it back, so a model must have been chosen
 * first.
 */
#include "raid/SetOppositeRaider.h"

#include "platform/core/Random.h"
#include "platform/scene/Require.h"
#include "platform/store/SettingsStore.h"
#include "raid/RaidSelectionPlayer.h"

namespace kr {

GameObject* SetOppositeRaider::GetRemainingPlayers(const std::vector<Ref<GameObject>>& models) {
    std::vector<GameObject*> remaining;
    for (const Ref<GameObject>& model : models)
        if (!requireComponent<RaidSelectionPlayer>(*model).isPlayerOut)
            remaining.push_back(model.get());
    if (remaining.empty()) return nullptr;
    // The count is the upper bound, so range must leave it out: three remaining models need an
    // index of 0, 1 or 2.
    return remaining[static_cast<std::size_t>(
        random().range(0, static_cast<int>(remaining.size())))];
}

void SetOppositeRaider::SetRaider() {
    GameObject* chosen = GetRemainingPlayers(players);
    if (!chosen) return;  // nobody left to raid: the half is already over
    raider = chosen;
    // Saved before the move below, which overwrites the position.
    raiderStartPosition = chosen->transform().position();
    chosen->transform().setPosition(raiderPosition->transform().position());
    requireComponent<RaidSelectionPlayer>(*chosen).ShowMyProfile();
    startRoutine("GetRaiderIndex", GetRaiderIndex());
}

Routine SetOppositeRaider::GetRaiderIndex() {
    // The raider is read after the wait, so the index stored is that of whichever model is chosen
    // by then.
    co_await wait(0.1f);
    settings().setInt("TeamBRaiderIndex", requireComponent<RaidSelectionPlayer>(*raider).index);
}

void SetOppositeRaider::ResetPosition() {
    raider->transform().setPosition(raiderStartPosition);
}

}  // namespace kr
