#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// A crowd of one level: groups whose children are the members.
class StartCrowd : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Ref<GameObject>> crowdGroup;

    // Every member with an animator cheers; the groups themselves do not.
    void CrowdCelbration();
};

}  // namespace kr
