/*
 * Owns the scene's objects and drives their behaviours from created to destroyed. Changes of
 * activity meet in refreshActivation, which compares the wanted state with the one last delivered,
 * so enabled and disabled steps run when it flips. Steps go through call, which turns exceptions
 * into log lines. Nothing is delivered before awaken, and teardown has to come before the
 * destructor, which runs no steps itself.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/scene/Services.h"
#include "platform/time/Time.h"

namespace kr {

Scene::Scene(Services& services, int index, std::string name)
    : services_(services),
      index_(index),
      name_(std::move(name)),
      routines_(services.time(),
                [this](Behaviour& owner, const std::string& routine, std::exception_ptr error) {
                    reportRoutineError(owner, routine, std::move(error));
                }) {}

Scene::~Scene() {
    // These are plain pointers to components the objects own, so they go first.
    behaviours_.clear();
    // Children before parents is not needed: transforms let go of each other.
    objects_.clear();
}

// While the builder runs the scene is not live, so the refresh below does nothing and awaken
// delivers the activation later.
GameObject& Scene::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextSerial_++));
    GameObject& object = *objects_.back();
    if (parent) object.transform().setParent(&parent->transform(), false);
    refreshActivation(object);  // made during play: live from now on
    return object;
}

// Marks the whole subtree, so removeDestroyed can pick objects by their flag without walking the
// hierarchy.
void Scene::destroy(GameObject& object) {
    object.markDestroyRequested();
    for (Transform* child : object.transform().children()) destroy(child->gameObject());
    anyDestroyRequested_ = true;
}

GameObject* Scene::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name() == name) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_)
        if (o->tag() == tag) found.push_back(o.get());
    return found;
}

void Scene::call(Behaviour& behaviour, std::string_view step, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        logStepError(behaviour, step, e.what());
    } catch (...) {
        // Whatever was thrown, the frame goes on.
        logStepError(behaviour, step, "unknown error");
    }
}

void Scene::logStepError(Behaviour& behaviour, std::string_view step, std::string_view what) {
    services_.log().error(readableTypeName(typeid(behaviour).name()) + " on '" +
                          behaviour.gameObject().name() + "' (" + std::string(step) +
                          "): " + std::string(what));
}

void Scene::reportRoutineError(Behaviour& owner, const std::string& name,
                               std::exception_ptr error) {
    // A routine named fade is logged as routine "fade", an unnamed one as plain routine.
    const std::string step = "routine" + (name.empty() ? std::string() : " \"" + name + "\"");
    // Rethrown inside call so that it meets the same handlers as a step's error.
    call(owner, step, [&] { std::rethrow_exception(error); });
}

void Scene::registerComponent(Component& component) {
    auto* behaviour = component.asBehaviour();
    if (!behaviour) return;
    behaviours_.push_back(behaviour);
    if (live_ && component.gameObject().deliveredActive()) enableBehaviour(*behaviour);
}

void Scene::enableBehaviour(Behaviour& b) {
    if (!b.created()) {
        // Marked before the step runs: if onCreated turns the object off and on, the nested call
        // must not run it twice.
        b.markCreated();
        call(b, "created", [&] { b.onCreated(); });
    }
    // The created step may have turned the object off again.
    if (b.enabled() && !b.deliveredEnabled() && b.gameObject().deliveredActive()) {
        // Recorded first, so an onEnabled that disables its own behaviour finds it delivered and
        // gets the matching disabled step.
        b.setDeliveredEnabled(true);
        call(b, "enabled", [&] { b.onEnabled(); });
    }
}

void Scene::disableBehaviour(Behaviour& b, bool objectDeactivated) {
    // Comes before the early return: a disabled behaviour may still have routines, and they end
    // with the object's activity. Disabling the behaviour alone leaves them running.
    if (objectDeactivated) routines_.stopAll(b);
    if (!b.deliveredEnabled()) return;
    b.setDeliveredEnabled(false);
    call(b, "disabled", [&] { b.onDisabled(); });
}

void Scene::deliverActivation(GameObject& object, bool active) {
    object.setDeliveredActive(active);
    // Components added by these steps lie past the count; on an active object registerComponent
    // has already enabled them.
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
        auto* b = object.components()[i]->asBehaviour();
        if (!b) continue;
        // A step of an earlier behaviour may have flipped the object again.
        if (object.deliveredActive() != active) return;
        if (active)
            enableBehaviour(*b);
        else
            disableBehaviour(*b, true);
    }
}

// Example: switching a parent off makes a child with its own flag on inactive, so the child's
// behaviours are disabled. A child whose own flag was already off was last delivered inactive and
// gets no step.
void Scene::refreshActivation(GameObject& object) {
    if (!live_ || tornDown_) return;
    // Parents before children, over a snapshot of the children.
    const bool now = object.activeInHierarchy() && !object.destroyed();
    if (now != object.deliveredActive()) deliverActivation(object, now);
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) refreshActivation(child->gameObject());
}

void Scene::behaviourEnabledChanged(Behaviour& b) {
    // On an inactive object the new flag just waits; enableBehaviour reads it when the object is
    // activated.
    if (!live_ || tornDown_ || !b.gameObject().deliveredActive()) return;
    if (b.enabled())
        enableBehaviour(b);
    else
        disableBehaviour(b, false);
}

void Scene::awaken() {
    // Must be set before the loop, since refreshActivation returns at once while the scene is not
    // live.
    live_ = true;
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& o = *objects_[i];
        if (!o.transform().parent()) refreshActivation(o);
    }
}

void Scene::runStarts() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour& b = *behaviours_[i];
        if (b.started() || !b.deliveredEnabled() || b.gameObject().destroyed()) continue;
        // Marked before the call, so a start that throws is logged once and not tried again;
        // updates still follow.
        b.markStarted();
        call(b, "start", [&] { b.onBegin(); });
    }
}

void Scene::runUpdates() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour& b = *behaviours_[i];
        // A behaviour enabled after this frame's starts is not yet started, so its first update
        // waits for the next runStarts.
        if (b.started() && b.deliveredEnabled()) call(b, "update", [&] { b.onUpdate(); });
    }
}

void Scene::runLateUpdates() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour& b = *behaviours_[i];
        if (b.started() && b.deliveredEnabled()) call(b, "late update", [&] { b.onLateUpdate(); });
    }
}

void Scene::forEachActiveBehaviour(const std::function<void(Behaviour&)>& fn) {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (behaviours_[i]->deliveredEnabled()) fn(*behaviours_[i]);
}

void Scene::destroyNow(GameObject& object) {
    // Gives the disabled steps before the destroyed ones below; an object already inactive has had
    // them.
    if (object.deliveredActive()) deliverActivation(object, false);
    // Counted: a destroyed step may add components to the object.
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count; ++i) {
        auto* b = object.components()[i]->asBehaviour();
        if (!b) continue;
        routines_.stopAll(*b);
        if (b->created()) call(*b, "destroyed", [&] { b->onDestroyed(); });
    }
}

void Scene::removeDestroyed() {
    if (!anyDestroyRequested_) return;
    anyDestroyRequested_ = false;
    // Steps run now may ask for more removals; those wait for the next frame.
    std::vector<GameObject*> doomed;
    for (const auto& o : objects_)
        if (o->destroyed()) doomed.push_back(o.get());
    for (GameObject* o : doomed) destroyNow(*o);
    // Behaviours are dropped before objects_, because the test reads each one's object, which must
    // still exist.
    std::erase_if(behaviours_, [&](Behaviour* b) {
        return std::find(doomed.begin(), doomed.end(), &b->gameObject()) != doomed.end();
    });
    std::erase_if(objects_, [&](const auto& o) {
        // Compares with the list, not the flag: an object marked during the steps above has not
        // had its own destroyed step yet.
        return std::find(doomed.begin(), doomed.end(), o.get()) != doomed.end();
    });
}

void Scene::applicationQuit() {
    forEachActiveBehaviour(
        [this](Behaviour& b) { call(b, "application quit", [&] { b.onApplicationQuit(); }); });
}

void Scene::teardown() {
    if (tornDown_) return;
    tornDown_ = true;  // activation changes asked for from here on are ignored
    // Counted ranges: disabled and destroyed steps may still make objects and
    // components, which go with the scene without steps of their own.
    const std::size_t objectCount = objects_.size();
    for (std::size_t i = 0; i < objectCount; ++i)
        if (objects_[i]->deliveredActive()) deliverActivation(*objects_[i], false);
    // A second pass, so every disabled step of the first has run before any destroyed step here.
    const std::size_t behaviourCount = behaviours_.size();
    for (std::size_t i = 0; i < behaviourCount; ++i) {
        Behaviour& b = *behaviours_[i];
        routines_.stopAll(b);
        if (b.created()) call(b, "destroyed", [&] { b.onDestroyed(); });
    }
}

}  // namespace kr
