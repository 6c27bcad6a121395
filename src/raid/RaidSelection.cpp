/*
 * Keeps one team's selection models in step with its squad. onBegin gives each model its player
 * index and shirt, and ShowPlayerProfile moves the shared card over a model and remembers which
 * slot it shows. PutOut and BringBack work as a pair around outs_ and ownLook_: the first saves a
 * model's animator controller before replacing it, the second puts it back. Slots and player
 * indexes are different numbers, and playerIndex maps the first to the second.
 */
#include "raid/RaidSelection.h"
#include "content/RuleNumbers.h"
#include "raid/GamePlayPlayerDataBase.h"

#include "platform/scene/Require.h"
#include "raid/Dressing.h"
#include "raid/RaidSelectionPlayer.h"

namespace kr {

void RaidSelection::onBegin() {
    if (team == Team::TeamA) profileObject->setActive(false);
    const TeamSquad squad = squadOf(team, *finalPlayerData);
    teamValue = squad.teamValue;
    playerIndex = squad.playerIndex;
    const std::string& jersey = allPlayerDatabase->team(teamValue).jersey;
    for (std::size_t i = 0; i < rules::kSquad; ++i) {
        auto& model = requireComponent<RaidSelectionPlayer>(*players.at(i));
        model.index = playerIndex[i];
        dress(requireComponent<Renderer>(*model.cloth), jersey);
    }
}

void RaidSelection::ShowPlayerProfile(Vector3 position, int profileIndex) {
    if (team == Team::TeamB) teamValue = finalPlayerData->teamBValue;
    profileObject->setActive(true);
    profileObject->transform().setPosition({position.x, position.y + profileHeight, position.z});
    shownSlot_ = -1;
    // With 9 at position 2 of playerIndex, a profileIndex of 9 gives slot 2; an index found
    // nowhere leaves -1, so PutOut will not hide the card for it.
    for (std::size_t i = 0; i < playerIndex.size(); ++i)
        if (playerIndex[i] == profileIndex) shownSlot_ = static_cast<int>(i);
    const auto& profiles = allPlayerDatabase->team(teamValue).profiles;
    profile->setSprite(profiles.at(static_cast<std::size_t>(profileIndex)).playerProfiles);
}

void RaidSelection::OutPlayer(int index) {
    PutOut(OutSlots::anyone(index));
}

void RaidSelection::PutOut(std::span<const int> slots) {
    for (int slot : outs_.take(slots)) {
        GameObject& model = *players.at(static_cast<std::size_t>(slot));
        Animator& animator = requireComponent<Animator>(model);
        // Saved before the swap, since BringBack has no other source for this look.
        ownLook_.at(static_cast<std::size_t>(slot)) = animator.controllerRef();
        animator.setController(animOveride);
        requireComponent<RaidSelectionPlayer>(model).isPlayerOut = true;
        // The player's card never offers a man on the bench: it goes until
        // he picks again.
        if (team == Team::TeamA && slot == shownSlot_) {
            profileObject->setActive(false);
            shownSlot_ = -1;
        }
    }
    outPlayerCount += static_cast<int>(slots.size());
}

void RaidSelection::BringBack(std::span<const int> slots) {
    for (int slot : outs_.bringBack(slots)) {
        GameObject& model = *players.at(static_cast<std::size_t>(slot));
        requireComponent<Animator>(model).setController(
            ownLook_.at(static_cast<std::size_t>(slot)));
        requireComponent<RaidSelectionPlayer>(model).isPlayerOut = false;
        --outPlayerCount;
    }
}

}  // namespace kr
