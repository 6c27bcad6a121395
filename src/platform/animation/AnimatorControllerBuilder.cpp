/*
 * Collects a controller description through chained calls, each of which changes desc_ and returns
 * the builder itself. Names are stored as given and looked up only when build() makes the
 * controller, so a transition may be written before the states it names, but exitTo() has to
 * follow its own state.
 */
#include "platform/animation/AnimatorControllerBuilder.h"

namespace kr {

AnimatorControllerBuilder& AnimatorControllerBuilder::state(std::string name, AnimationClip clip) {
    desc_.states.push_back({std::move(name), std::move(clip), {}});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::state(std::string name, BlendSpace2D blend) {
    desc_.states.push_back({std::move(name), std::move(blend), {}});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::exitTo(std::string state) {
    // Works on the state added last, so a call before any state() does nothing, and a second call
    // for the same state replaces the first.
    if (!desc_.states.empty()) desc_.states.back().exitTo = std::move(state);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::defaultState(std::string name) {
    desc_.defaultState = std::move(name);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::onTrigger(std::string trigger, std::string to,
                                                                Reentry reentry) {
    // The empty from is what the controller reads as any state.
    desc_.transitions.push_back({std::move(trigger), std::move(to), {}, reentry});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::onTriggerFrom(std::string from,
                                                                    std::string trigger,
                                                                    std::string to,
                                                                    Reentry reentry) {
    desc_.transitions.push_back({std::move(trigger), std::move(to), std::move(from), reentry});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::trigger(std::string name) {
    desc_.triggers.push_back(std::move(name));
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::floatParameter(std::string name,
                                                                     float defaultValue) {
    desc_.floats.push_back({std::move(name), defaultValue});
    return *this;
}

std::shared_ptr<const AnimatorController> AnimatorControllerBuilder::build() const {
    // Passes a copy of desc_, so the builder can be extended and built again without changing
    // controllers already made.
    return std::make_shared<const AnimatorController>(desc_);
}

}  // namespace kr
