/*
 * Each enabling starts a routine that waits, then deactivates its own object.
 */
#include "presentation/PopUpOff.h"

namespace kr {

void PopUpOff::onEnabled() {
    startRoutine("PopUpOff", offAfterTime());
}

Routine PopUpOff::offAfterTime() {
    co_await wait(offTime);
    gameObject().setActive(false);
}

}  // namespace kr
