#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/input/Key.h"

namespace kr {

class Engine;

// A player written in code, for tests and self-play: queue presses, drags
// and taps, then run frames through it. Each queued step is handed to the
// engine's input before one frame, so a drag moves one step per frame.
class ScriptedInput {
public:
    explicit ScriptedInput(Engine& engine) : engine_(engine) {}

    // Pointer down and up within one frame, at a canvas point.
    ScriptedInput& tap(Vector2 point, int pointer = 0);
    // Down at `from`, `steps` frames of moves to `to`, up at `to` unless held.
    ScriptedInput& drag(Vector2 from, Vector2 to, int steps, int pointer = 0, bool release = true);
    ScriptedInput& press(Vector2 point, int pointer = 0);
    ScriptedInput& moveTo(Vector2 point, int pointer = 0);
    ScriptedInput& release(Vector2 point, int pointer = 0);
    ScriptedInput& key(Key key);
    // The mouse's wheel turned `notches` (up above 0) with the mouse at a canvas point.
    ScriptedInput& wheel(Vector2 point, int notches);
    // A frame with nothing new.
    ScriptedInput& idle(int frames = 1);

    bool done() const { return steps_.empty(); }
    // Runs one frame of `seconds`, after handing over the next step.
    void frame(float seconds = 1.0f / 60.0f);
    // Runs frames until every queued step was handed over.
    void runAll(float seconds = 1.0f / 60.0f);

private:
    using Step = std::function<void(Engine&)>;
    ScriptedInput& then(Step step);
    ScriptedInput& alsoThisFrame(Step step);

    Engine& engine_;
    std::deque<std::vector<Step>> steps_;
};

}  // namespace kr
