/*
 * Ties a behaviour to its scene and services. Changes of the enabled flag are reported to the
 * scene, routines go to the scene's scheduler with this behaviour as their owner, and the
 * accessors fetch from services() on each call.
 */
#include "platform/scene/Behaviour.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Services.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"

namespace kr {

void Behaviour::setEnabled(bool enabled) {
    // Setting the same value again returns here, so the scene hears only of real changes.
    if (enabled == this->enabled()) return;
    Component::setEnabled(enabled);
    gameObject().scene().behaviourEnabledChanged(*this);
}

RoutineHandle Behaviour::startRoutine(std::string name, Routine routine) {
    // Tests the object's state, not this behaviour's own enabled flag. A refusal is logged and
    // gives a default handle rather than throwing.
    if (!gameObject().activeInHierarchy() || gameObject().destroyed()) {
        log().error("routine \"" + name + "\" not started: '" + gameObject().name() +
                    "' is inactive");
        return {};
    }
    return gameObject().scene().routines().start(*this, std::move(name), std::move(routine));
}

void Behaviour::stopRoutine(RoutineHandle handle) {
    gameObject().scene().routines().stop(handle);
}
// A name is looked up together with its owner, unlike a handle, which is passed alone.
void Behaviour::stopRoutine(std::string_view name) {
    gameObject().scene().routines().stop(*this, name);
}
void Behaviour::stopAllRoutines() {
    gameObject().scene().routines().stopAll(*this);
}
bool Behaviour::isRoutineRunning(std::string_view name) const {
    return gameObject().scene().routines().isRunning(*this, name);
}

Time& Behaviour::time() const {
    return services().time();
}
Log& Behaviour::log() const {
    return services().log();
}
Random& Behaviour::random() const {
    return services().random();
}
SettingsStore& Behaviour::settings() const {
    return services().settings();
}
Input& Behaviour::input() const {
    return services().input();
}
SceneManager& Behaviour::scenes() const {
    return services().scenes();
}

}  // namespace kr
