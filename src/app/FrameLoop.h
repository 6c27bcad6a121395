#pragma once

#include <cstdint>
#include <optional>

#include "frontend/FrontEnd.h"
#include "platform/render/DrawList.h"
#include "platform/time/StepClock.h"

namespace kr {

class Engine;

// What a frame loop plays. As it stands, the game as the player plays it:
// the front end's input goes to the engine, each step is one engine frame,
// and the picture is the scene's. A replay's player changes the parts it
// plays differently.
class Play {
public:
    explicit Play(Engine& engine) : engine_(&engine) {}
    virtual ~Play() = default;
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    Engine& engine() const { return *engine_; }

    // Where the front end hands what the player does.
    virtual FrontEndInput input();
    // After each poll, with what it brought.
    virtual void polled(const FrontEndInput& /*what*/) {}
    // Of the `due` steps the clock gives, how many to run now.
    virtual int steps(int due) { return due; }
    // One step of play; false when no more should run in this frame.
    virtual bool step();
    // The game went out of sight: the match hears it (it opens its pause
    // panel) within one step, before the frames stop, and the settings are
    // on the disk before this returns (a phone may end a program out of
    // sight without a word).
    virtual void wentAway();
    // The window lost the player's input to another: the match hears it
    // with the next step (it pauses) and plays on screen as before.
    virtual void lostFocus();
    // The window was asked to close: the game quits, its quit steps run.
    virtual void close();
    // What the display shows now.
    virtual DrawList picture();
    virtual bool over() const;

protected:
    void setEngine(Engine& engine) { engine_ = &engine; }

private:
    Engine* engine_;
};

// What the last display frame cost, milliseconds of wall time: its steps,
// its picture (the draw list and its look) and the painting (0 when the
// picture had not changed).
struct FrameTimes {
    double steps = 0;
    double picture = 0;
    double paint = 0;
    double total() const { return steps + picture + paint; }
};

// Display frames of a play: its steps come from a step clock, so the play
// is the same at any frame rate, and the picture is painted only when it
// changed (a paused match, a still menu cost no painting; a picture still
// for a while is looked at only every few frames). Out of sight (a
// minimised window, a hidden page) it runs no frames at all; back in
// sight it goes on from there, the time away dropped.
class FrameLoop {
public:
    explicit FrameLoop(FrontEnd& frontEnd) : frontEnd_(frontEnd) {}

    // One display frame at wall time `now`, seconds from any fixed origin.
    void frame(Play& play, double now);

    bool away() const { return away_; }
    // Steps run in the last frame, and pictures painted so far.
    int lastSteps() const { return lastSteps_; }
    const FrameTimes& lastTimes() const { return times_; }
    std::uint64_t painted() const { return painted_; }

private:
    bool lookAgainLater();

    FrontEnd& frontEnd_;
    StepClock clock_;
    std::optional<double> last_;
    std::optional<std::uint64_t> shown_;  // the look on screen
    int still_ = 0;                       // pictures built in a row with that look
    int skipped_ = 0;
    bool stepped_ = false;  // a scene is drawn once its first step ran
    bool away_ = false;
    int lastSteps_ = 0;
    FrameTimes times_;
    std::uint64_t painted_ = 0;
};

}  // namespace kr
