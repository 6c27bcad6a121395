/*
 * Registers three operation names, each bound to the method that raises the matching hook.
 */
#include "presentation/StadiumTourController.h"

namespace kr {

StadiumTourController::StadiumTourController(GameObject& owner) : Behaviour(owner) {
    defineOperation("OnStart", [this] { OnStart(); });
    defineOperation("PlayerSwitch", [this] { PlayerSwitch(); });
    defineOperation("OnEnd", [this] { OnEnd(); });
}

}  // namespace kr
