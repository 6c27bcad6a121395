#include "platform/physics/PhysicsEvents.h"

#include <algorithm>
#include <tuple>

#include "platform/physics/Contact.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace kr::physics {

namespace {
const char* stepName(EventKind kind) {
    switch (kind) {
        case EventKind::ContactBegin:
            return "contact begin";
        case EventKind::TriggerExit:
            return "trigger exit";
        case EventKind::TriggerEnter:
            return "trigger enter";
        case EventKind::TriggerStay:
            return "trigger stay";
    }
    return "physics";
}

void tell(Behaviour& b, EventKind kind, const Contact& contact) {
    switch (kind) {
        case EventKind::ContactBegin:
            b.onContactBegin(contact);
            break;
        case EventKind::TriggerExit:
            b.onTriggerExit(contact.collider);
            break;
        case EventKind::TriggerEnter:
            b.onTriggerEnter(contact.collider);
            break;
        case EventKind::TriggerStay:
            b.onTriggerStay(contact.collider);
            break;
    }
}

// Over a counted range: a behaviour added by a step waits for the next event.
void tellObject(EventKind kind, const Contact& contact) {
    GameObject& object = contact.thisCollider.gameObject();
    const Ref<GameObject> alive = object;
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count && alive && i < object.components().size(); ++i) {
        auto* b = object.components()[i]->asBehaviour();
        if (!b || !b->deliveredEnabled() || object.destroyed()) continue;
        object.scene().call(*b, stepName(kind), [&] { tell(*b, kind, contact); });
    }
}
}  // namespace

void EventQueue::add(Event event) {
    if (event.firstOrder > event.secondOrder) {
        std::swap(event.first, event.second);
        std::swap(event.firstOrder, event.secondOrder);
        event.normal = -event.normal;
    }
    events_.push_back(std::move(event));
}

void EventQueue::deliver() {
    std::vector<Event> batch = std::move(events_);
    events_.clear();
    std::stable_sort(batch.begin(), batch.end(), [](const Event& a, const Event& b) {
        return std::tie(a.kind, a.firstOrder, a.secondOrder) <
               std::tie(b.kind, b.firstOrder, b.secondOrder);
    });
    for (const Event& e : batch) {
        // Both sides outlive the frame's steps; only a scene unloaded from
        // inside a step could take them, and then nothing is told.
        if (!e.first || !e.second) continue;
        tellObject(e.kind, Contact{*e.first, *e.second, e.point, e.normal});
        if (!e.first || !e.second) continue;
        tellObject(e.kind, Contact{*e.second, *e.first, e.point, -e.normal});
    }
}

}  // namespace kr::physics
