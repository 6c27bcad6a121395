#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Marks on the court the player chosen to raid while he waits for the raid
// (a ring at his feet and a sign over his head), so the line-up shows who
// goes; nothing while nobody waits.
class ChosenRaiderMark : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<GameObject> mark;                 // moved to the chosen one's feet
    std::function<GameObject*()> chosen;  // the model waiting to raid, or none
    float bob = 0.08f;                    // metres the sign rises and falls
    float bobsPerSecond = 1.5f;

    void onLateUpdate() override;

private:
    float age_ = 0;
};

}  // namespace kr
