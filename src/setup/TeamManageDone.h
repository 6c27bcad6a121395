#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"

namespace kr {

// Counts the players in the squad; a full squad of seven offers the done
// control and closes every add control, any other count the stand-by one.
class TeamManageDone : public Behaviour {
public:
    using Behaviour::Behaviour;
    ~TeamManageDone() override;

    int teamCount = 0;
    Ref<GameObject> done;
    Ref<GameObject> undone;
    static inline TeamManageDone* instance = nullptr;
    std::vector<Ref<Button>> playerAdd;

    // As its page first opens, so a tap in the same frame already finds it.
    void onCreated() override;

    // Each call counts one player; the argument is not used.
    void TeamPlayerAdd(int valuee);
    void TeamPlayerRemove(int valuee);
    static void TEAMADD(int value);
    static void TEAMREMOVE(int value);
    void CheckTeamFulfillment();
};

}  // namespace kr
