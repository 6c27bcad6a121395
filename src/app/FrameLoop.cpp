#include "app/FrameLoop.h"

#include "platform/Engine.h"
#include "platform/core/LapTimer.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/DrawListLook.h"

namespace kr {

FrontEndInput Play::input() {
    return {engine().input(), engine().screen()};
}

bool Play::step() {
    engine().frame(StepClock::kStep);
    return true;
}

void Play::wentAway() {
    engine().input().goToBackground();
    step();
    engine().settings().waitForSaves();
}

void Play::lostFocus() {
    engine().input().goToBackground();
}

void Play::close() {
    engine().quit();
    step();
}

DrawList Play::picture() {
    if (const Scene* scene = engine().scene()) return buildDrawList(*scene);
    return {};
}

bool Play::over() const {
    return engine().hasQuit();
}

// A picture that has not changed for a while (a paused match, a still
// menu) is built only every few frames, unless the player did something:
// building it is most of what such a frame costs, and something that
// starts moving by itself shows at most those few frames late.
bool FrameLoop::lookAgainLater() {
    constexpr int kStill = 30;     // frames unchanged before looking less often
    constexpr int kLookEvery = 4;  // frames
    if (still_ < kStill) return false;
    return ++skipped_ % kLookEvery != 0;
}

void FrameLoop::frame(Play& play, double now) {
    FrontEndInput into = play.input();
    const Screen before = into.screen;
    frontEnd_.pollEvents(into);
    const bool touched = into.input.handedAnything() || !(into.screen == before) ||
                         into.needsRepaint || into.cameBack;
    play.polled(into);
    lastSteps_ = 0;
    if (into.closeRequested) {
        play.close();
        return;
    }
    if (into.wentAway && !away_) {
        play.wentAway();
        away_ = true;
    } else if (into.lostFocus && !away_) {
        play.lostFocus();
    }
    if (into.cameBack && away_) {
        away_ = false;
        last_.reset();
        clock_.reset();
        shown_.reset();
    }
    if (into.needsRepaint) shown_.reset();
    if (away_ || play.over()) return;

    const double elapsed = last_ ? now - *last_ : 0;
    last_ = now;
    times_ = {};
    LapTimer lap;
    const int steps = play.steps(clock_.advance(elapsed));
    while (lastSteps_ < steps && !play.over()) {
        ++lastSteps_;
        if (!play.step()) break;
    }
    stepped_ = stepped_ || lastSteps_ > 0;
    times_.steps = lap.lap() / 1000;
    if (play.over() || !stepped_ || !frontEnd_.shows()) return;
    if (!touched && lookAgainLater()) return;

    const DrawList picture = play.picture();
    const std::uint64_t look = lookOf(picture);
    times_.picture = lap.lap() / 1000;
    still_ = shown_ == look ? still_ + 1 : 0;
    if (shown_ == look) return;
    frontEnd_.paint(picture);
    shown_ = look;
    ++painted_;
    times_.paint = lap.lap() / 1000;
}

}  // namespace kr
