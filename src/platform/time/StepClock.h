#pragma once

namespace kr {

// Turns the display's frames into the game's fixed steps. Wall time adds
// up, and each whole step of it is one step of play, so a run plays the
// same at any frame rate. After a stall only a few steps catch up and the
// rest of the stall is dropped: a slow frame never makes the next slower.
class StepClock {
public:
    // Seconds of play a step: the one length every run steps by (a float,
    // as engine frames take it, so each run adds up the same figure).
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr int kMostSteps = 4;  // steps one frame may catch up

    // The steps due after `elapsed` more seconds of wall time (0 to
    // kMostSteps); a negative time counts as none.
    int advance(double elapsed);
    // Starts again from now: time away (a minimised window) is not played.
    void reset();
    // How far the display is into the next step, 0 to 1.
    double fraction() const { return owed_ / kStep; }

private:
    // Half a step owed from the start: display frames that come a little
    // early or late against the steps (vsync's jitter) then still find one
    // step each, instead of none and then two.
    double owed_ = kStep / 2;
};

}  // namespace kr
