#include "presentation/ObjectChanger.h"

namespace kr {

ObjectChanger::ObjectChanger(GameObject& owner)
    : Behaviour(owner), commonAction(owner.services()), self_{Ref<GameObject>(owner)} {}

void ObjectChanger::onBegin() {
    startRoutine("ChangeObjects", swapAfterDelay());
}

// The three switches act together on a later frame, in this order. Hiding
// this object ends every routine it runs, so that switch comes last.
Routine ObjectChanger::swapAfterDelay() {
    co_await wait(delayTime);
    startRoutine(commonAction.Visibility(false, 0, objectToHide));
    startRoutine(commonAction.Visibility(true, 0, objectToShow));
    startRoutine(commonAction.Visibility(false, 0, self_));
}

}  // namespace kr
