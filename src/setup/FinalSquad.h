#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/RuleNumbers.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace kr {

class TeamManageDone;

class SelectTeam;

// The player's squad of seven slots, filled in order from slot 0: each slot
// shows a player's small picture and holds his player index. Removing a
// player closes the gap, his successors moving up one slot with their
// indices. The computer's squad is always players 0 to 6.
class FinalSquad : public Behaviour {
public:
    using Behaviour::Behaviour;
    ~FinalSquad() override;

    std::vector<Ref<Image>> placeHolder;  // the seven slots, in slot order
    Sprite emptyProfile;                  // an empty slot's picture, "Small Profile"
    std::vector<Ref<GameObject>> addButton;
    std::vector<Ref<GameObject>> removeButton;  // same order as addButton
    static inline FinalSquad* instance = nullptr;
    static inline int INDEX = 0;  // filled slots: the slot the next player takes
    std::array<int, rules::kSquad> playerFinalTeam = {0, 1, 2, 3, 4, 5, 6};
    std::array<int, rules::kSquad> computerFinalTeam = {0, 1, 2, 3, 4, 5, 6};
    int selectedTeamIndex = 0;  // the picked team at the last reset
    int currentIndex = 0;       // the team whose squad the slots hold
    Ref<SelectTeam> selectTeam;
    Ref<TeamManageDone> teamManageDone;

    // As its page first opens, not at its first frame: a tap in the same frame
    // already finds the squad (the instance) and an empty count.
    void onCreated() override;

    void ResetSmallProfiles();
    void AddToSquad(const Sprite& playerSprite, int value);
    static void ADDTOSQUAD(const Sprite& playerSprite, int value);
    void RemoveFromSquad(const std::string& name);
    static void REMOVEFROMSQUAD(const std::string& name);
    void Sort();

private:
    bool showsPlayer(const std::string& name) const;
};

}  // namespace kr
