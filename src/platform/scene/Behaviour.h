#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineScheduler.h"

namespace kr {

class Services;
class Time;
class Log;
class Random;
class SettingsStore;
class Input;
class SceneManager;
struct Contact;
class Collider;
class Animator;

// A component with steps the engine calls. Order for one behaviour:
// created -> enabled (each activation) -> begin (once, before its first
// update) -> update / late update every frame -> disabled -> destroyed.
// (Step names keep clear of the game's own "onStart"/"onTap" hook fields.)
// A step that throws (a missing reference, bad content) is logged against
// the object and the frame goes on.
class Behaviour : public Component {
public:
    using Component::Component;
    ~Behaviour() override = default;

    void setEnabled(bool enabled) override;
    Behaviour* asBehaviour() final { return this; }

    virtual void onCreated() {}
    virtual void onEnabled() {}
    virtual void onBegin() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisabled() {}
    virtual void onDestroyed() {}
    virtual void onApplicationQuit() {}
    virtual void onContactBegin(const Contact&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onTapped() {}

    // Root motion: a behaviour that answers true takes the animator's
    // root-motion step itself. While one is attached the animator moves
    // nothing and calls onAnimatorMove each animation step instead
    // (Animator::deltaPosition/deltaRotation hold the step).
    virtual bool takesRootMotion() const { return false; }
    virtual void onAnimatorMove(Animator&) {}

    // Timed routines live as long as this object stays active.
    RoutineHandle startRoutine(std::string name, Routine routine);
    RoutineHandle startRoutine(Routine routine) { return startRoutine({}, std::move(routine)); }
    void stopRoutine(RoutineHandle handle);
    void stopRoutine(std::string_view name);
    void stopAllRoutines();
    bool isRoutineRunning(std::string_view name) const;

    // Named operations: what animation events, and scene data that names an
    // operation, call on this behaviour ("HoldSeccess", "CheckHoldSuccess").
    void defineOperation(std::string name, std::function<void()> operation) {
        operations_.emplace_back(std::move(name), std::move(operation));
    }
    // Calls the operation if this behaviour defines it; false otherwise.
    bool callOperation(std::string_view name) {
        for (auto& [n, op] : operations_)
            if (n == name) {
                op();
                return true;
            }
        return false;
    }

    Services& services() const { return gameObject().services(); }
    Time& time() const;
    Log& log() const;
    Random& random() const;
    SettingsStore& settings() const;
    Input& input() const;
    SceneManager& scenes() const;

    // Engine plumbing: which steps have run.
    bool created() const { return created_; }
    bool started() const { return started_; }
    bool deliveredEnabled() const { return deliveredEnabled_; }
    void markCreated() { created_ = true; }
    void markStarted() { started_ = true; }
    void setDeliveredEnabled(bool e) { deliveredEnabled_ = e; }

private:
    std::vector<std::pair<std::string, std::function<void()>>> operations_;
    bool created_ = false;
    bool started_ = false;
    bool deliveredEnabled_ = false;
};

}  // namespace kr
