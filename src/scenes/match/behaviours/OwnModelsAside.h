#pragma once

#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// On a raider: while it is on court, the other models of the player it is
// (his figure in the line, his seat in the sitting block) are out of sight,
// so he shows once. They are only hidden from view: whether they are in or
// out stays with the rosters.
class OwnModelsAside : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::function<int()> player;  // squad index of this raid's raider
    std::function<std::vector<GameObject*>(int)> otherModelsOf;  // by squad index

    void onEnabled() override;
    void onDisabled() override;

private:
    std::vector<Ref<GameObject>> aside_;
};

}  // namespace kr
