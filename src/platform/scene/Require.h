#pragma once

#include <string>
#include <typeinfo>

#include "platform/core/EngineError.h"
#include "platform/scene/GameObject.h"

namespace kr {

// The component of type T on `object`; a missing one is an engine error, so
// the step that needed it ends with a line in the log.
template <class T>
T& requireComponent(const GameObject& object) {
    if (T* component = object.getComponent<T>()) return *component;
    throw MissingReference("'" + object.name() + "' has no " + readableTypeName(typeid(T).name()));
}

// The object's first child; an engine error when it has none.
inline GameObject& firstChild(const GameObject& object) {
    if (Transform* child = object.transform().child(0)) return child->gameObject();
    throw MissingReference("'" + object.name() + "' has no child");
}

}  // namespace kr
