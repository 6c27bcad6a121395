#pragma once

#include "defence/IState.h"

namespace kr {

class TeamBNCPController;

// The five states of a computer defender. Each only fires triggers on its
// defender's animator and watches the defender's world z; the walking and
// running come from the animations.

// Stands.
class NCPIdle final : public IState {
public:
    explicit NCPIdle(TeamBNCPController& controller) : teamBNCPController(controller) {}
    TeamBNCPController& teamBNCPController;

    void Enter() override;
    void Execute() override {}
    void Exit() override {}
};

// Steps forward (towards smaller z) once, if allowed, and stands at the
// forward limit.
class NCPFront final : public IState {
public:
    explicit NCPFront(TeamBNCPController& controller) : teamBNCPController(controller) {}
    TeamBNCPController& teamBNCPController;

    void Enter() override;
    void Execute() override;
    void Exit() override {}
};

// Steps back (towards larger z) once, if allowed, and stands at the backward
// limit; back within the limit, the next entry may walk back again.
class NCPBack final : public IState {
public:
    explicit NCPBack(TeamBNCPController& controller) : teamBNCPController(controller) {}
    TeamBNCPController& teamBNCPController;

    void Enter() override;
    void Execute() override;
    void Exit() override {}
};

// Holds the raider.
class NCPHold final : public IState {
public:
    explicit NCPHold(TeamBNCPController& controller) : teamBNCPController(controller) {}
    TeamBNCPController& teamBNCPController;

    void Enter() override;
    void Execute() override {}
    void Exit() override {}
};

// Runs at the raider.
class NCPRun final : public IState {
public:
    explicit NCPRun(TeamBNCPController& controller) : teamBNCPController(controller) {}
    TeamBNCPController& teamBNCPController;

    void Enter() override;
    void Execute() override {}
    void Exit() override {}
};

}  // namespace kr
