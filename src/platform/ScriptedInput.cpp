/*
 * Queues scripted input as a list of frames, each holding one or more actions on the engine. The
 * pointer, wheel, key and idle calls only add to the back of the queue. frame() runs the actions
 * at the front, drops them and then steps the engine, so input is in place before the frame
 * starts.
 */
#include "platform/ScriptedInput.h"

#include "platform/Engine.h"

namespace kr {

ScriptedInput& ScriptedInput::then(Step step) {
    steps_.push_back({std::move(step)});
    return *this;
}

ScriptedInput& ScriptedInput::alsoThisFrame(Step step) {
    // With nothing queued there is no frame to join, so the action opens one.
    if (steps_.empty()) return then(std::move(step));
    steps_.back().push_back(std::move(step));
    return *this;
}

ScriptedInput& ScriptedInput::press(Vector2 point, int pointer) {
    return then([=](Engine& e) { e.input().pressPointer(pointer, point); });
}

ScriptedInput& ScriptedInput::moveTo(Vector2 point, int pointer) {
    return then([=](Engine& e) { e.input().movePointer(pointer, point); });
}

ScriptedInput& ScriptedInput::release(Vector2 point, int pointer) {
    return then([=](Engine& e) { e.input().releasePointer(pointer, point); });
}

ScriptedInput& ScriptedInput::tap(Vector2 point, int pointer) {
    press(point, pointer);
    return alsoThisFrame([=](Engine& e) { e.input().releasePointer(pointer, point); });
}

ScriptedInput& ScriptedInput::drag(Vector2 from, Vector2 to, int steps, int pointer,
                                   bool releaseAtEnd) {
    press(from, pointer);
    // With 4 steps the moves land at 0.25, 0.5, 0.75 and 1 of the way; press and release add a
    // frame each, 6 in all. With 0 steps the loop is skipped, so nothing divides by zero.
    for (int i = 1; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        moveTo(from + (to - from) * f, pointer);
    }
    if (releaseAtEnd) release(to, pointer);
    return *this;
}

ScriptedInput& ScriptedInput::wheel(Vector2 point, int notches) {
    return then([=](Engine& e) { e.input().turnWheel(point, notches); });
}

ScriptedInput& ScriptedInput::key(Key key) {
    return then([=](Engine& e) {
        e.input().pressKey(key);
        e.input().releaseKey(key);
    });
}

ScriptedInput& ScriptedInput::idle(int frames) {
    for (int i = 0; i < frames; ++i) then([](Engine&) {});
    return *this;
}

void ScriptedInput::frame(float seconds) {
    if (!steps_.empty()) {
        for (const Step& step : steps_.front()) step(engine_);
        steps_.pop_front();
    }
    engine_.frame(seconds);
}

void ScriptedInput::runAll(float seconds) {
    while (!steps_.empty() && !engine_.hasQuit()) frame(seconds);
}

}  // namespace kr
