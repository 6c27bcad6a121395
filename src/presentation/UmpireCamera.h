#pragma once

#include "platform/core/Hook.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Turns the moments of the umpire camera into hooks: its start, as it cuts
// to the umpire, and its end, as it cuts away. Cut plays the shot itself,
// the end `seconds` of game time after the start, so a pause holds it.
class UmpireCamera : public Behaviour {
public:
    explicit UmpireCamera(GameObject& owner);

    Hook<> atStart;
    Hook<> atEnd;
    float seconds = 1.0f;  // of game time, from the start to the end

    void AtStart() { atStart.raise(); }
    void AtEnd() { atEnd.raise(); }
    // A new shot while one runs starts over: one end, after the last start.
    void Cut();
    // Ends a shot under way at once (its end raised now, not later).
    void CutAway();
    bool shooting() const { return isRoutineRunning("Shot"); }

private:
    Routine shot();
    RoutineHandle shot_;
};

}  // namespace kr
