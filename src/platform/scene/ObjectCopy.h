#pragma once

#include "platform/scene/GameObject.h"

namespace kr {

// Makes a copy of `original` and everything below it in the original's
// scene: names, tags, active flags, placements, and the components that can
// copy themselves (see Component::copyTo; behaviours are left out). Under
// `parent` each copy keeps the original's local placement; at the top level
// the copy stands where the original stands, as large. The copy is live at
// once.
GameObject& copyObject(const GameObject& original, GameObject* parent = nullptr);

}  // namespace kr
