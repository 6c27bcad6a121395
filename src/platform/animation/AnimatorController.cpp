/*
 * Turns a controller description into tables that refer to each other by index. The constructor
 * works in a fixed order: floats, triggers, states with their exits and blend parameters, the
 * default state, then transitions, because later steps look up what earlier ones stored. Name
 * lookups are linear scans that give -1 for no match, and content faults are added to problems_ as
 * text while the build goes on.
 */
#include "platform/animation/AnimatorController.h"

namespace kr {

namespace {
template <class T, class NameOf>
int indexOfName(const std::vector<T>& items, std::string_view name, NameOf nameOf) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (nameOf(items[i]) == name) return static_cast<int>(i);
    return -1;
}

bool clipNamed(const AnimatorState& state, std::string_view name) {
    if (const auto* clip = std::get_if<AnimationClip>(&state.motion)) return clip->name == name;
    for (const BlendMotion& m : std::get<BlendSpace2D>(state.motion).motions)
        if (m.clip.name == name) return true;
    return false;
}
}  // namespace

AnimatorController::AnimatorController(AnimatorControllerDesc desc) {
    // Declared floats go in before the states: resolveBlend adds its parameters with default 0,
    // and as the first declaration of a name wins, the described default would otherwise be lost.
    for (const FloatParameter& f : desc.floats) declareFloat(f.name, f.defaultValue);
    for (const std::string& t : desc.triggers) declareTrigger(t);
    addStates(std::move(desc.states));
    if (states_.empty()) {
        problems_.push_back("the controller has no states");
        return;
    }
    defaultState_ =
        desc.defaultState.empty() ? 0 : stateNamed(desc.defaultState, "the default state");
    // stateNamed has already reported the unknown name; state 0 exists at this point, so it can
    // stand in.
    if (defaultState_ < 0) defaultState_ = 0;
    for (const AnimatorTransition& t : desc.transitions) addTransition(t);
}

void AnimatorController::addStates(std::vector<AnimatorState> states) {
    for (AnimatorState& s : states) {
        if (findState(s.name) >= 0) {
            problems_.push_back("state \"" + s.name +
                                "\" is defined twice; the second is left out");
            continue;
        }
        states_.push_back(std::move(s));
    }
    // Sized once repeated states are dropped, so these stay parallel to states_. Exits are
    // resolved in a second pass so that a state can exit to one listed after it.
    exits_.assign(states_.size(), -1);
    blendX_.assign(states_.size(), -1);
    blendY_.assign(states_.size(), -1);
    for (int i = 0; i < stateCount(); ++i) {
        const AnimatorState& s = state(i);
        if (!s.exitTo.empty())
            exits_[static_cast<std::size_t>(i)] =
                stateNamed(s.exitTo, "the exit of \"" + s.name + "\"");
        if (const auto* blend = std::get_if<BlendSpace2D>(&s.motion)) resolveBlend(i, *blend);
    }
}

void AnimatorController::resolveBlend(int state, const BlendSpace2D& blend) {
    if (blend.motions.empty())
        problems_.push_back("blend state \"" + this->state(state).name + "\" has no motions");
    blendX_[static_cast<std::size_t>(state)] = declareFloat(blend.parameterX, 0);
    blendY_[static_cast<std::size_t>(state)] = declareFloat(blend.parameterY, 0);
}

int AnimatorController::declareFloat(const std::string& name, float defaultValue) {
    const int found = findFloat(name);
    if (found >= 0) return found;
    floats_.push_back({name, defaultValue});
    return floatCount() - 1;
}

int AnimatorController::declareTrigger(const std::string& name) {
    const int found = findTrigger(name);
    if (found >= 0) return found;
    triggers_.push_back(name);
    return triggerCount() - 1;
}

void AnimatorController::addTransition(const AnimatorTransition& t) {
    const std::string what = "the transition on \"" + t.trigger + "\"";
    Transition resolved;
    // The trigger is declared even if the transition is then dropped for a bad state, so
    // findTrigger still knows its name.
    resolved.trigger = declareTrigger(t.trigger);
    resolved.to = stateNamed(t.to, what);
    resolved.from = t.from.empty() ? -1 : stateNamed(t.from, what);
    resolved.reentry = t.reentry;
    // An unresolved from is -1, the same value as any state, so the described name is tested too;
    // without that, a misspelt source would let the trigger fire from every state.
    if (resolved.to < 0 || (!t.from.empty() && resolved.from < 0)) return;
    transitions_.push_back(resolved);
}

int AnimatorController::stateNamed(const std::string& name, const std::string& usedBy) {
    const int found = findState(name);
    if (found < 0) problems_.push_back(usedBy + " names no state: \"" + name + "\"");
    return found;
}

int AnimatorController::findState(std::string_view name) const {
    return indexOfName(states_, name,
                       [](const AnimatorState& s) -> const std::string& { return s.name; });
}

int AnimatorController::findFloat(std::string_view name) const {
    return indexOfName(floats_, name,
                       [](const FloatParameter& f) -> const std::string& { return f.name; });
}

int AnimatorController::findTrigger(std::string_view name) const {
    return indexOfName(triggers_, name,
                       [](const std::string& t) -> const std::string& { return t; });
}

// An exact source returns at once wherever it stands in the list, while the first any-state match
// is only remembered. If one trigger has any-state to 2 listed before 1 to 3, state 1 gets the
// transition to 3 and state 0 the one to 2.
const AnimatorController::Transition* AnimatorController::transition(int trigger, int state) const {
    const Transition* anyState = nullptr;
    for (const Transition& t : transitions_) {
        if (t.trigger != trigger) continue;
        if (t.from == state) return &t;
        if (t.from < 0 && !anyState) anyState = &t;
    }
    return anyState;
}

bool AnimatorController::hasClip(std::string_view name) const {
    for (const AnimatorState& s : states_)
        if (clipNamed(s, name)) return true;
    return false;
}

}  // namespace kr
