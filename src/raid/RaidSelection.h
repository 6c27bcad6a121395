#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "content/RuleNumbers.h"
#include "match/OutSlots.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "raid/TeamSide.h"

namespace kr {

class GamePlayPlayerDataBase;

class GetPlayerPrefData;

// One team's raid-selection models and the profile card: the models of the
// players who go out take the out look, and the card shows a player's large
// picture.
class RaidSelection : public Behaviour {
public:
    using Behaviour::Behaviour;
    using Team = TeamSide;

    Ref<GameObject> profileObject;
    float profileHeight = 0;  // metres above the model
    Ref<Image> profile;
    AnimatorControllerRef animOveride;
    Ref<GetPlayerPrefData> finalPlayerData;
    std::vector<Ref<GameObject>> players;
    Ref<GamePlayPlayerDataBase> allPlayerDatabase;
    std::array<int, rules::kSquad> playerIndex{};
    int teamValue = 0;
    int outPlayerCount = 0;
    Team team = Team::TeamA;

    void onBegin() override;

    void ShowPlayerProfile(Vector3 position, int profileIndex);
    // Marks `index` models out: the first slots still in.
    void OutPlayer(int index);
    // Marks these slots' models out (see OutSlots for one already out).
    void PutOut(std::span<const int> slots);
    // Gives these slots' models their own look again.
    void BringBack(std::span<const int> slots);

private:
    OutSlots outs_;
    std::array<AnimatorControllerRef, 7> ownLook_{};  // each model's controller before it went out
    int shownSlot_ = -1;                              // the slot whose card shows, if one does
};

}  // namespace kr
