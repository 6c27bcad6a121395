#pragma once

#include <cstdint>

#include "platform/replay/Replay.h"

namespace kr {

class Engine;

// Keeps what an engine is handed, step by step, from the start of a scene:
// with the state the scene started from, a replay of it. It listens to the
// engine from the first start on, so it lives as long as the engine.
class ReplayRecorder {
public:
    explicit ReplayRecorder(Engine& engine);
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Starts a new recording of scene `scene` from the engine's state now:
    // to be called as that scene is about to be built.
    void start(int scene);
    // No more steps are added; what was recorded stays.
    void stop() { recording_ = false; }
    // Steps are added again, after those recorded: the scene went and came
    // back within one step (the second half of a match).
    void resume() { recording_ = true; }
    bool recording() const { return recording_; }

    // What was recorded: the steps so far (or up to the stop) and their input.
    const Replay& replay() const { return replay_; }
    // The same, ending after step `steps` (the steps before a press that
    // asked for it to be kept).
    Replay replayUpTo(std::uint64_t steps) const;

private:
    void take(const std::vector<InputEvent>& events);

    Engine& engine_;
    Replay replay_;
    bool recording_ = false;
    bool listening_ = false;
};

// Hands a replay's input to an engine step by step: before each step, what
// was handed in for it as it was recorded.
class ReplayPlayback {
public:
    explicit ReplayPlayback(Replay replay) : replay_(std::move(replay)) {}

    // Starts the replay on a fresh engine: the recorded state, then its scene.
    void begin(Engine& engine) const;
    // Hands in the next step's input; false when every step was played.
    bool handInNext(Engine& engine);

    const Replay& replay() const { return replay_; }
    std::uint64_t stepsPlayed() const { return played_; }
    bool done() const { return played_ >= replay_.steps; }

private:
    Replay replay_;
    std::uint64_t played_ = 0;
    std::size_t next_ = 0;  // the next input to hand in
};

}  // namespace kr
