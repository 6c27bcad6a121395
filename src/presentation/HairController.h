#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Gives each figure one of its hair styles, picked at random at its first frame.
class HairController : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Ref<GameObject>> hairs;

    void onBegin() override;
};

}  // namespace kr
