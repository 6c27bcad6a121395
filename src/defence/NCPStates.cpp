/*
 * Drives a defender's animator by triggers as its states are entered and run. Front and Back share
 * two flags on the controller: starting one walk permits the other, and reaching a limit withdraws
 * permission for the walk that got there.
 */
#include "defence/NCPStates.h"

#include "defence/TeamBNCPController.h"
#include "platform/animation/Animator.h"

namespace kr {

namespace {
void fire(TeamBNCPController& controller, const char* trigger) {
    controller.animator->setTrigger(trigger);
}
float worldZ(const TeamBNCPController& controller) {
    return controller.transform().position().z;
}
}  // namespace

void NCPIdle::Enter() {
    fire(teamBNCPController, "Idle");
}

void NCPFront::Enter() {
    if (!teamBNCPController.canWalkFront) return;
    fire(teamBNCPController, "Front");
    teamBNCPController.canWalkBack = true;
}

void NCPFront::Execute() {
    if (worldZ(teamBNCPController) < teamBNCPController.minZPosition &&
        teamBNCPController.canWalkFront) {
        fire(teamBNCPController, "Idle");
        // Clearing the flag makes Idle fire once rather than every frame past the limit, and
        // blocks another step forward until a Back entry sets it again.
        teamBNCPController.canWalkFront = false;
    }
}

void NCPBack::Enter() {
    if (!teamBNCPController.canWalkBack) return;
    fire(teamBNCPController, "Back");
    teamBNCPController.canWalkFront = true;
}

void NCPBack::Execute() {
    // The limit itself counts as inside: with maxZPosition 5, z 5 permits walking back, while 5.1
    // fires Idle once and withdraws it.
    if (worldZ(teamBNCPController) <= teamBNCPController.maxZPosition) {
        teamBNCPController.canWalkBack = true;
        return;
    }
    if (!teamBNCPController.canWalkBack) return;
    fire(teamBNCPController, "Idle");
    teamBNCPController.canWalkBack = false;
}

void NCPHold::Enter() {
    fire(teamBNCPController, "Hold");
}

void NCPRun::Enter() {
    fire(teamBNCPController, "Run");
}

}  // namespace kr
