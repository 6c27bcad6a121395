/*
 * Keeps a run as the engine state it began with plus its input events, each tagged with a step
 * counted from 1. Recording has to start before the scene is built, since the state is taken then.
 * Playback begins once, then hands in one step's events ahead of each frame.
 */
#include "platform/ReplayRecorder.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/replay/ReplayFile.h"

namespace kr {

ReplayRecorder::ReplayRecorder(Engine& engine) : engine_(engine) {}

void ReplayRecorder::start(int scene) {
    // A restart reuses the one listener; a second would count each frame as two steps.
    if (!listening_) {
        engine_.inputTaken.add([this](const std::vector<InputEvent>& events) { take(events); });
        listening_ = true;
    }
    replay_ = Replay{};
    replay_.scene = scene;
    replay_.start = engine_.state();
    recording_ = true;
}

void ReplayRecorder::take(const std::vector<InputEvent>& events) {
    if (!recording_) return;
    // A run longer than any replay may be ends its recording there.
    if (replay_.steps >= kLongestReplay) return stop();
    // A frame without events still counts, so input first arriving on the third frame is tagged 3.
    const std::uint64_t step = ++replay_.steps;
    for (const InputEvent& e : events) replay_.input.push_back({step, e});
}

Replay ReplayRecorder::replayUpTo(std::uint64_t steps) const {
    Replay cut = replay_;
    cut.steps = std::min(cut.steps, steps);
    std::erase_if(cut.input, [&](const RecordedInput& in) { return in.step > cut.steps; });
    return cut;
}

void ReplayPlayback::begin(Engine& engine) const {
    engine.restore(replay_.start);
    engine.scenes().loadNow(replay_.scene);
}

bool ReplayPlayback::handInNext(Engine& engine) {
    if (done()) return false;
    const std::uint64_t step = ++played_;
    for (; next_ < replay_.input.size() && replay_.input[next_].step <= step; ++next_)
        engine.handIn(replay_.input[next_].event);
    return true;
}

}  // namespace kr
