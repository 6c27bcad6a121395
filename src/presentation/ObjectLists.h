#pragma once

#include <cstddef>

#include "presentation/CommonActions.h"

namespace kr {

// Calls `act` on each object in list order; an empty entry throws, ending
// the step there. Counted, so an action that changes the list (an object's
// activation step may) never walks a stale range.
template <class Act>
void forEachObject(const ObjectList& list, Act&& act) {
    for (std::size_t i = 0; i < list.size(); ++i) act(*list[i]);
}

// List by list, and inside each list in order.
template <class Act>
void forEachObject(const ObjectLists& lists, Act&& act) {
    for (std::size_t i = 0; i < lists.size(); ++i) forEachObject(lists[i], act);
}

}  // namespace kr
