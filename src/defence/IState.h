#pragma once

namespace kr {

// One state of a computer defender: set-up on the way in, a step after every
// frame's updates while it runs, tidy-up on the way out.
class IState {
public:
    virtual ~IState() = default;

    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
};

}  // namespace kr
