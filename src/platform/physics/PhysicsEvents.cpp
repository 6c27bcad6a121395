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
    // The events of this step; any that their delivery adds wait for the
    // next call. The two buffers swap, so neither is made anew each step.
    std::vector<Event> batch = std::move(spare_);
    batch.clear();
    batch.swap(events_);
    // Sorted by small keys, the place breaking ties: the same order as a
    // stable sort of the events themselves, without moving them.
    struct Key {
        EventKind kind;
        std::size_t firstOrder, secondOrder, at;
    };
    std::vector<Key> keys;
    keys.reserve(batch.size());
    for (std::size_t i = 0; i < batch.size(); ++i)
        keys.push_back({batch[i].kind, batch[i].firstOrder, batch[i].secondOrder, i});
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return std::tie(a.kind, a.firstOrder, a.secondOrder, a.at) <
               std::tie(b.kind, b.firstOrder, b.secondOrder, b.at);
    });
    for (const Key& key : keys) {
        const Event& e = batch[key.at];
        // Both sides outlive the frame's steps; only a scene unloaded from
        // inside a step could take them, and then nothing is told.
        if (!e.first || !e.second) continue;
        tellObject(e.kind, Contact{*e.first, *e.second, e.point, e.normal});
        if (!e.first || !e.second) continue;
        tellObject(e.kind, Contact{*e.second, *e.first, e.point, -e.normal});
    }
    batch.clear();
    spare_ = std::move(batch);
}

}  // namespace kr::physics
