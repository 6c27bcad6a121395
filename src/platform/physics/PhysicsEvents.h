#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"

namespace kr::physics {

// In delivery order: all contact begins of a step, then exits, enters, stays.
enum class EventKind : std::uint8_t { ContactBegin, TriggerExit, TriggerEnter, TriggerStay };

// One event of a pair, collected during the step and delivered after it.
struct Event {
    EventKind kind;
    Ref<Collider> first;  // the side created earlier, told first
    Ref<Collider> second;
    std::size_t firstOrder = 0;  // creation order of the two sides
    std::size_t secondOrder = 0;
    Vector3 point;   // contacts: metres, world
    Vector3 normal;  // contacts: unit, from the second side towards the first
};

// The events of one step, in the stable order above.
class EventQueue {
public:
    void add(Event event);
    bool empty() const { return events_.empty(); }
    // Calls each side's active behaviours, the first side first; the queue
    // is empty afterwards. A side that was destroyed, or whose object is
    // inactive or going, is told nothing; a behaviour's error is logged.
    void deliver();

private:
    std::vector<Event> events_;
    std::vector<Event> spare_;  // the last batch's buffer, for the next
};

}  // namespace kr::physics
