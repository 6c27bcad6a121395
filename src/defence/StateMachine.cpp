/*
 * Switches between shared states, running Exit on the old one before Enter on the new one.
 */
#include "defence/StateMachine.h"

#include <utility>

namespace kr {

void StateMachine::ChangeState(std::shared_ptr<IState> newState) {
    if (!newState) return;
    if (currentlyRunningState) currentlyRunningState->Exit();
    previouseState = currentlyRunningState;
    currentlyRunningState = std::move(newState);
    // A copy: Enter may change the state again.
    const std::shared_ptr<IState> entered = currentlyRunningState;
    entered->Enter();
}

void StateMachine::ExecuteStateUdate() {
    // The local copy keeps the state alive if its own Execute changes the state.
    const std::shared_ptr<IState> running = currentlyRunningState;
    if (running) running->Execute();
}

void StateMachine::ToPreviouseStateMachine() {
    if (!currentlyRunningState || !previouseState) return;
    currentlyRunningState->Exit();
    // previouseState is left alone: after A then B, going back runs A with A still remembered, so
    // a second call exits and re-enters A.
    currentlyRunningState = previouseState;
    const std::shared_ptr<IState> entered = currentlyRunningState;
    entered->Enter();
}

}  // namespace kr
