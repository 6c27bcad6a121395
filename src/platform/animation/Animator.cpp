/*
 * Plays one state of a controller at a time. Each step fires entry events still waiting, takes at
 * most one trigger transition, then advances the state's time, adding up root motion and gathering
 * event names on the way. Other behaviours are called last: the gathered events are sent first,
 * then the root motion is handed over. State time is a fraction of the cycle, with 1 as its end,
 * and the clips in use are copies made on entering the state.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

namespace kr {

namespace {
constexpr double kShortestClip = 1e-4;  // seconds; shorter clips read as this long
constexpr int kMaxExitsPerStep = 8;     // bounds a chain of clips that end within one frame
constexpr long kMaxRoundsPerStep = 64;  // bounds event firing when a frame spans many loops

double lengthOf(const AnimationClip& clip) {
    return std::max<double>(clip.length, kShortestClip);
}

void sortEvents(AnimationClip& clip) {
    // A stable sort keeps events with equal times in the order the clip lists them, so they also
    // fire in that order.
    std::stable_sort(
        clip.events.begin(), clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

const std::string& noState() {
    static const std::string empty;
    return empty;
}
}  // namespace

Animator::Animator(GameObject& owner, AnimatorControllerRef controller) : Behaviour(owner) {
    services().animation().add(*this);
    setController(std::move(controller));
}

Animator::~Animator() {
    services().animation().remove(*this);
}

void Animator::setController(AnimatorControllerRef controller) {
    // Giving the same controller again leaves the running state alone. An empty one always goes
    // through and clears everything.
    if (controller == ref_ && controller) return;
    ref_ = std::move(controller);
    controller_ = ref_.controller().get();
    override_ = ref_.overrideTable().get();
    if (override_ && !controller_)
        warnOnce("no base", "an override table without a base controller was given");
    triggers_.clear();
    floats_.clear();
    state_ = -1;
    clips_.clear();
    weights_.clear();
    time_ = 0;
    entryPending_ = false;
    if (!controller_) return;
    for (const std::string& problem : controller_->problems())
        warnOnce("problem " + problem, problem);
    // The floats have to be filled before the default state is entered, because entering a blend
    // state reads them for its weights.
    for (int i = 0; i < controller_->floatCount(); ++i)
        floats_.push_back(controller_->floatParameter(i).defaultValue);
    if (controller_->defaultState() >= 0) enter(controller_->defaultState());
}

void Animator::setTrigger(std::string_view name) {
    if (!controller_)
        return warnOnce("no controller",
                        "trigger \"" + std::string(name) + "\" set without a controller");
    const int t = controller_->findTrigger(name);
    if (t < 0)
        return warnOnce("trigger " + std::string(name), "no trigger \"" + std::string(name) + "\"");
    // A trigger set twice before it is taken counts once. The list keeps the order of setting,
    // which is the order takeTrigger tries them in.
    if (std::find(triggers_.begin(), triggers_.end(), t) == triggers_.end()) triggers_.push_back(t);
}

void Animator::resetTrigger(std::string_view name) {
    const int t = controller_ ? controller_->findTrigger(name) : -1;
    if (t < 0)
        return warnOnce("trigger " + std::string(name), "no trigger \"" + std::string(name) + "\"");
    std::erase(triggers_, t);
}

bool Animator::isTriggerSet(std::string_view name) const {
    const int t = controller_ ? controller_->findTrigger(name) : -1;
    return t >= 0 && std::find(triggers_.begin(), triggers_.end(), t) != triggers_.end();
}

void Animator::setFloat(std::string_view name, float value) {
    const int f = controller_ ? controller_->findFloat(name) : -1;
    if (f < 0)
        return warnOnce("float " + std::string(name),
                        "no float parameter \"" + std::string(name) + "\"");
    floats_[static_cast<std::size_t>(f)] = value;
}

float Animator::getFloat(std::string_view name) const {
    const int f = controller_ ? controller_->findFloat(name) : -1;
    if (f >= 0) return floats_[static_cast<std::size_t>(f)];
    warnOnce("float " + std::string(name), "no float parameter \"" + std::string(name) + "\"");
    return 0;
}

const std::string& Animator::currentStateName() const {
    return state_ >= 0 ? controller_->state(state_).name : noState();
}

bool Animator::isInState(std::string_view name) const {
    if (controller_ && controller_->findState(name) < 0)
        warnOnce("state " + std::string(name), "no state \"" + std::string(name) + "\"");
    return state_ >= 0 && currentStateName() == name;
}

const AnimationClip* Animator::currentClip() const {
    return clips_.empty() ? nullptr : &clips_[heaviest()];
}

void Animator::onDisabled() {
    // Off and on again starts over, as a freshly shown object should.
    triggers_.clear();
    if (controller_ && controller_->defaultState() >= 0) enter(controller_->defaultState());
}

// Makes a state current from its start, with override clips put in place of the controller's.
// Entry events are just marked as pending: inside a step the caller fires them at once, while a
// state entered from setController or onDisabled has them wait for the next step.
void Animator::enter(int state) {
    state_ = state;
    time_ = 0;
    entryPending_ = true;
    clips_.clear();
    const auto& motion = controller_->state(state).motion;
    auto resolve = [this](const AnimationClip& c) -> const AnimationClip& {
        return override_ ? override_->resolve(c) : c;
    };
    if (const auto* clip = std::get_if<AnimationClip>(&motion))
        clips_.push_back(resolve(*clip));
    else
        for (const BlendMotion& m : std::get<BlendSpace2D>(motion).motions)
            clips_.push_back(resolve(m.clip));
    for (AnimationClip& c : clips_) sortEvents(c);
    // A single clip keeps this full weight; for a blend, refreshWeights replaces the values.
    weights_.assign(clips_.size(), 1.0f);
    refreshWeights();
}

bool Animator::blending() const {
    return std::holds_alternative<BlendSpace2D>(controller_->state(state_).motion);
}

void Animator::refreshWeights() {
    if (!blending()) return;
    const auto& space = std::get<BlendSpace2D>(controller_->state(state_).motion);
    const float x = floats_[static_cast<std::size_t>(controller_->blendParameterX(state_))];
    const float y = floats_[static_cast<std::size_t>(controller_->blendParameterY(state_))];
    blendWeights(space, x, y, weights_);
}

// On equal weights the earliest clip wins. Without clips the result is 0, which is no valid index,
// so callers check for an empty list first.
std::size_t Animator::heaviest() const {
    return static_cast<std::size_t>(std::max_element(weights_.begin(), weights_.end()) -
                                    weights_.begin());
}

// A blend's cycle is the weighted mean of its clips: 0.25 of a 2 s clip and 0.75 of a 1 s clip
// give 1.25 s.
double Animator::cycleLength() const {
    if (clips_.empty()) return 1.0;  // a blend without motions: nothing to time
    double length = 0;
    for (std::size_t i = 0; i < clips_.size(); ++i) length += weights_[i] * lengthOf(clips_[i]);
    return std::max(length, kShortestClip);
}

void Animator::step(float gameSeconds) {
    // Cleared before the early return, so a step that plays nothing does not leave the last
    // frame's motion to be read again.
    rootStep_ = {};
    deltaYaw_ = 0;
    deltaPosition_ = {};
    if (!controller_ || state_ < 0 || playback_) return;
    fired_.clear();
    if (entryPending_) fireEntryEvents();
    takeTrigger();
    advance(static_cast<double>(gameSeconds) * speed_);
    // Turned into world space before the events go out, so a handler that rotates the object does
    // not bend this frame's movement.
    if (rootStep_ != Vector3{}) deltaPosition_ = transform().rotation() * rootStep_;
    sendEvents();
    moveRoot();
}

// Takes the first waiting trigger that leads somewhere from the current state. Triggers without a
// transition here stay set for a later state. One that would re-enter the current state under
// Reentry::Ignore is used up without effect, and the search goes on.
void Animator::takeTrigger() {
    for (std::size_t i = 0; i < triggers_.size();) {
        const AnimatorController::Transition* t = controller_->transition(triggers_[i], state_);
        if (!t) {
            ++i;
            continue;
        }
        triggers_.erase(triggers_.begin() + static_cast<std::ptrdiff_t>(i));
        if (t->to == state_ && t->reentry == Reentry::Ignore) continue;
        enter(t->to);
        fireEntryEvents();
        return;
    }
}

void Animator::advance(double seconds) {
    for (int exits = 0;; ++exits) {
        refreshWeights();
        const double cycle = cycleLength();
        const double to = time_ + seconds / cycle;
        const bool loops = blending() || (!clips_.empty() && clips_.front().loop);
        // Looping time is not wrapped: its whole part counts the rounds, which collectEvents
        // relies on.
        if (loops || to < 1.0) return play(time_, to, seconds);
        // The clip ends within this frame: play up to its end, then go on in the exit state.
        const double used = std::max(0.0, (1.0 - time_) * cycle);
        play(time_, 1.0, used);
        seconds = std::max(0.0, seconds - used);
        const int exit = controller_->exitOf(state_);
        // Without an exit the time stays at 1, so later steps add no motion and fire no events.
        // Time left over at the exit limit is dropped.
        if (exit < 0 || exits == kMaxExitsPerStep) return;
        enter(exit);
        fireEntryEvents();
    }
}

void Animator::play(double from, double to, double seconds) {
    collectEvents(from, to);
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        // Each clip moves the object by its weight's share of the time, so a blend's root motion
        // is the weighted sum of its clips'.
        const double share = weights_[i] * seconds;
        rootStep_ += clips_[i].rootVelocity * static_cast<float>(share);
        deltaYaw_ += clips_[i].yawRate * static_cast<float>(share);
    }
    time_ = to;
}

// Events at time 0 need this separate pass, because collectEvents leaves out the start of its
// range and would miss them on entry.
void Animator::fireEntryEvents() {
    entryPending_ = false;
    if (clips_.empty()) return;
    for (const AnimationEvent& e : clips_[heaviest()].events)
        if (e.time <= 0) fired_.push_back(e.operation);
}

// Gathers the events after from, up to and including to, so one on a frame boundary fires once. In
// a blend just the heaviest clip's events count. For a loop going from 0.9 to 2.1, an event at
// time 0 is found at 1 and 2 and fires twice.
void Animator::collectEvents(double from, double to) {
    if (clips_.empty() || to <= from) return;
    const AnimationClip& clip = clips_[heaviest()];
    if (clip.events.empty()) return;
    // An event at position p of round k sits at k + p on the state's timeline.
    const long first = static_cast<long>(std::floor(from));
    const long last = clip.loop || blending()
                          ? std::min(static_cast<long>(std::floor(to)), first + kMaxRoundsPerStep)
                          : 0;
    const double length = lengthOf(clip);
    for (long round = first; round <= last; ++round)
        for (const AnimationEvent& e : clip.events) {
            // An event placed past the clip's end is pulled back to the end instead of being lost.
            const double at = static_cast<double>(round) + std::clamp(e.time / length, 0.0, 1.0);
            if (at > from && at <= to) fired_.push_back(e.operation);
        }
}

void Animator::sendEvents() {
    for (const std::string& operation : fired_) {
        if (!isActiveAndEnabled()) return;  // an earlier event switched the object off
        gameObject().sendMessage(operation);
    }
}

// Offers the motion to the behaviours that ask for it and applies it here if there are none. A
// disabled taker is not called but still keeps the default from being applied.
void Animator::moveRoot() {
    if (!isActiveAndEnabled()) return;
    bool taken = false;
    const auto& components = gameObject().components();
    const std::size_t count = components.size();
    // Both bounds are needed: components added by a call wait for the next step, and removed ones
    // must not be read.
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        auto* b = components[i]->asBehaviour();
        if (!b || !b->takesRootMotion()) continue;
        taken = true;
        if (b->deliveredEnabled())
            gameObject().scene().call(*b, "animator move", [&] { b->onAnimatorMove(*this); });
    }
    if (!taken && applyRootMotion_) applyRootStep();
}

void Animator::applyRootStep() {
    Transform& t = transform();
    // A still step leaves the pose alone: a round trip through a parent's
    // space would only add rounding.
    if (deltaPosition_ != Vector3{}) t.setPosition(t.position() + deltaPosition_);
    if (deltaYaw_ != 0) t.setRotation(t.rotation() * deltaRotation());
}

// The key usually holds the wrong name, so each one is reported once per animator even when it is
// asked for every frame. Changing the controller does not clear the keys.
void Animator::warnOnce(const std::string& key, const std::string& message) const {
    if (!warned_.insert(key).second) return;
    log().warning("Animator on '" + gameObject().name() + "': " + message);
}

}  // namespace kr
