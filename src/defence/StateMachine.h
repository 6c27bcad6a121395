#pragma once

#include <memory>

#include "defence/IState.h"

namespace kr {

// A defender's running state and the one before it. A plain object owned by
// the defender's controller; it gets no engine steps of its own.
class StateMachine {
public:
    std::shared_ptr<IState> currentlyRunningState;  // none until the first change
    std::shared_ptr<IState> previouseState;         // none until a change replaced a state

    // Exit of the running state, remember it, then Enter of `newState`.
    // A null state changes nothing.
    void ChangeState(std::shared_ptr<IState> newState);
    // Execute of the running state, if there is one.
    void ExecuteStateUdate();
    // Back to the previous state (which stays remembered as previous); needs
    // both a running and a previous state.
    void ToPreviouseStateMachine();
};

}  // namespace kr
