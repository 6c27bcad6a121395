#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "presentation/CommonActions.h"

namespace kr {

// After a delay, swaps one set of objects for another and hides itself.
class ObjectChanger : public Behaviour {
public:
    explicit ObjectChanger(GameObject& owner);

    std::vector<Ref<GameObject>> objectToHide;
    std::vector<Ref<GameObject>> objectToShow;
    float delayTime = 0;  // seconds of game time

private:
    CommonActions commonAction;

public:
    void onBegin() override;

private:
    Routine swapAfterDelay();

    ObjectList self_;  // just this object, for the last switch
};

}  // namespace kr
